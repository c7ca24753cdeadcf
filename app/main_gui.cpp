#include "aplic/ui/FrmAplic2013.h"
#include "manual/ui/FrmJustificaDoc.h"
#include "manual/ui/FrmListaManual.h"
#include "settings/ui/FrmEntidade.h"
#include "settings/ui/FrmGeral.h"
#include "settings/ui/Mapeamentos.h"
#include "shell/BaseDados.h"
#include "shell/Principal.h"
#include "shell/Programa.h"
#include "shell/TrataErros.h"
#include "shell/ui/FrmPrincipalMT8.h"
#include "shell/ui/MensageiroQt.h"
#include "viewer/ui/FrmVisualiza.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    Programa::prepararAmbiente();
    QApplication app(argc, argv);
    QApplication::setApplicationName(Principal::kTituloAplicacao);
    QApplication::setApplicationVersion(Programa::versao());
    QStringList args = QApplication::arguments().mid(1);
    QString erro;
    if (!Programa::aplicarOpcaoPasta(args, &erro)) {
        QMessageBox::critical(nullptr, QStringLiteral("Erro"), erro);
        return 64;
    }

    MensageiroQt mensageiro;
    TDM dm(mensageiro);
    TFrmPrincipalMT8 janela(dm, mensageiro);
    MensageiroQt mensageiroJanela(&janela);
    janela.registrarTela(TFrmPrincipalMT8::Botao::VisualizarXml, [&](QWidget *pai) -> QWidget * {
        try {
            return new TFrmVisualiza(mensageiroJanela, ParametrosTcemt::arquivo(), pai);
        } catch (const std::exception &e) {
            mensageiroJanela.erro(QString::fromUtf8(e.what()));
            return nullptr;
        }
    });
    // The entry and settings screens: the database, the messages and the court reference folder.
    const ContextoTelas telas{dm, mensageiroJanela, [&janela] { return janela.VerSeTemProgAplic(); }};
    using B = TFrmPrincipalMT8::Botao;
    janela.registrarTela(B::GeraXml, [&](QWidget *pai) {
        auto *tela = new TFrmAplic2013(dm, mensageiroJanela, pai);
        tela->pastaAplic = [&janela] { return janela.VerSeTemProgAplic(); };
        // The run's last step opens the manual-entry justification screen on its own folder.
        tela->abrirJustificativaDoc = [&telas](QWidget *dono, const QString &pathXML, int tipo) {
            TFrmJustificaDoc justificativa(telas, dono);
            justificativa.PathXML = pathXML;
            justificativa.Tipo = tipo;
            justificativa.exec();
        };
        return tela;
    });
    janela.registrarTela(B::LanctoManual, [&](QWidget *pai) {
        auto *lista = new TFrmListaManual(telas, pai);
        lista->definirTela(QStringLiteral("07.00"), [](const ContextoTelas &ctx, QWidget *dono) -> QDialog * {
            return new TFrmUnidOrc(ctx, dono);
        });
        return lista;
    });
    janela.registrarTela(B::Entidade, [&](QWidget *pai) { return new TFrmEntidade(telas, pai); });
    janela.registrarTela(B::Gerais, [&](QWidget *pai) { return new TFrmGeral(telas, pai); });
    janela.registrarTela(B::FonteDespesa, [&](QWidget *pai) { return new TFrmDespesa(telas, pai); });
    janela.registrarTela(B::FonteReceita, [&](QWidget *pai) { return new TFrmReceita(telas, pai); });
    janela.registrarTela(B::FonteRestos, [&](QWidget *pai) { return new TFrmResto(telas, pai); });
    janela.registrarTela(B::TipoOrgao, [&](QWidget *pai) { return new TFrmTipoOrgao(telas, pai); });
    QObject::connect(&janela, &TFrmPrincipalMT8::finalizar, &app, [&](int codigo) {
        janela.hide();
        QApplication::exit(codigo);
    });
    janela.showMaximized();
    const int r = QApplication::exec();
    Principal::definirAnoAtu({});
    return r;
}
