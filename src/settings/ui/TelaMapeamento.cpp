#include "settings/ui/TelaMapeamento.h"

#include "settings/ui/FrmFonteTce.h"
#include "shell/TabelasTribunal.h"
#include "shell/TrataErros.h"
#include "shell/ui/FrmAguardeVista.h"
#include "shell/ui/GradeDados.h"
#include "shell/ui/Telas.h"

#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TelaMapeamento::TelaMapeamento(const ContextoTelas &ctx, QWidget *pai) : TelaRegistro(ctx, pai) {}

DefinicaoTela TelaMapeamento::definicao(const QString &dataset, const QString &titulo)
{
    DefinicaoTela d(dataset, titulo);
    d.incluir = false;
    d.excluir = false;
    d.edicaoNaGrade = true;
    d.textos.erroGravar =
        Telas::caixa(u"Informação"_s, u"Erro ao Efetuar a Alteração!!!"_s, Mensagem::Icone::Informacao);
    d.textos.gravou =
        Telas::caixa(u"Informação"_s, u"Alteração efetuada com Sucesso!!!"_s, Mensagem::Icone::Informacao);
    return d;
}

void TelaMapeamento::montarMapeamento(DefinicaoTela d, const QString &nota, bool fonteRecurso)
{
    m_fonteRecurso = fonteRecurso;
    montar(std::move(d));
    if (!nota.isEmpty()) {
        auto *l = new QLabel(nota, this);
        l->setObjectName(u"LblNota"_s);
        l->setWordWrap(true);
        l->setStyleSheet(u"color: %1; font-weight: bold;"_s.arg(Telas::kMarrom.name()));
        areaCampos()->addWidget(l);
    }
    connect(grade(), &GradeDados::teclaPressionada, this, [this](int tecla) { DBGrid1KeyDown(tecla); });
}

void TelaMapeamento::showEvent(QShowEvent *e)
{
    // Reading the rows can take a moment: the wait window is shown meanwhile.
    std::unique_ptr<TfrmAguardeVista> espera;
    if (!e->spontaneous()) {
        espera = std::make_unique<TfrmAguardeVista>();
        espera->mostrar();
    }
    TelaRegistro::showEvent(e);
}

void TelaMapeamento::DBGrid1KeyDown(int tecla)
{
    if (!m_fonteRecurso || !editando())
        return;
    const QString pasta = pastaTribunal();
    if (pasta.isEmpty())
        return; // already warned
    const QString nativa = TrataErros::CaminhoNativo(pasta);
    if (!TabelasTribunal::existe(nativa, u"FONTE_RECURSO"_s)) {
        aviso(u"Arquivo \""_s + pasta +
              u"FONTE_RECURSO.XML\" não encontrado!!!\rEntre em Configurações > Gerais "
              u"e informe!!!"_s);
        return;
    }
    if (tecla != Qt::Key_F1)
        return;
    QString erro;
    TFrmFonteTce lista(nativa, &erro, this);
    if (!erro.isEmpty()) {
        aviso(erro, Mensagem::Icone::Erro);
        return;
    }
    if (lista.exec() == QDialog::Accepted && !lista.valor(u"FREC_CODIGO"_s).isEmpty())
        definirValor(u"GRUPO_TCE"_s, lista.valor(u"FREC_CODIGO"_s));
}
