#include "manual/ui/FrmListaManual.h"

#include "manual/ui/Conselho.h"
#include "manual/ui/ControleInterno.h"
#include "manual/ui/Divida.h"
#include "manual/ui/Documentos.h"
#include "manual/ui/FrmAudiencia.h"
#include "manual/ui/FrmJustificaDoc.h"
#include "manual/ui/FrmPPAExecucao.h"
#include "manual/ui/LeisLrf.h"
#include "manual/ui/Previdencia.h"
#include "manual/ui/Responsaveis.h"
#include "shell/TrataErros.h"
#include "shell/ui/Telas.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

template <typename Tela> QDialog *criar(const ContextoTelas &ctx, QWidget *pai)
{
    return new Tela(ctx, pai);
}

const QString kNaoDisponivel = u"Esta tela ainda não está disponível nesta versão do módulo."_s;

} // namespace

const QList<TFrmListaManual::Item> &TFrmListaManual::itens()
{
    static const QList<Item> lista{
        {u"01.00 - Lei", 0, &criar<TFrmLeiManual>},
        {u"02.00 - LRF", 0, {}},
        {u"02.01 - Audiência Pública", 1, &criar<TFrmAudiencia>},
        {u"02.02 - Publicação de Anexos", 1, &criar<TFrmAnexo>},
        {u"02.03 - Estimativa de Impacto", 1, &criar<TFrmEstimativa>},
        {u"03.00 - Banco não Oficial", 0, &criar<TFrmBcoNOficial>},
        {u"05.00 - Conselho Municipal", 0, {}},
        {u"05.01 - Cadastro", 1, &criar<TFrmConselho>},
        {u"05.02 - Membros", 1, &criar<TFrmConselhomembro>},
        {u"05.03 - Reunião", 1, &criar<TFrmConselhoReuniao>},
        {u"06.00 - Previdência", 0, {}},
        {u"06.01 - Benefício", 1, &criar<TFrmPrevBeneficio>},
        {u"06.02 - Contribuição", 1, &criar<TFrmPrevContribuicao>},
        {u"06.03 - Despesa Realizada", 1, &criar<TFrmPrevDespesa>},
        {u"06.04 - Folha Segurado", 1, &criar<TFrmPrevFolha>},
        {u"06.05 - Origem Recurso", 1, &criar<TFrmPrevRecurso>},
        {u"07.00 - Undade Orçamentária", 0, {}}, // the settings' screen, handed over (definirTela)
        {u"08.00 - Diária", 0, {}, u"Este Item foi Transferido para o Sistema Contas > Liquidação."},
        {u"09.00 - Dívida Ativa", 0, {}},
        {u"09.01 - Inscrição Tributária", 1, &criar<TFrmInscDivTrib>},
        {u"09.02 - Inscrição NÃO Tributária", 1, &criar<TFrmInscDivNTrib>},
        {u"09.03 - Baixa Tributária", 1, &criar<TFrmBxDivTrib>},
        {u"09.04 - Baixa NÃO Tributária", 1, &criar<TFrmBxDivNTrib>},
        {u"10.00 - Controle Interno", 0, {}},
        {u"10.01 - SCI", 1, &criar<TFrmSci>},
        {u"10.02 - Normas", 1, &criar<TFrmCiNormas>},
        {u"10.03 - Plano", 1, &criar<TFrmCiPlano>},
        {u"11.00 - Responsáveis", 0, {}},
        {u"11.01 - Cadastro", 1, &criar<TFrmCadResp>},
        {u"11.02 - Remuneração", 1, &criar<TFrmRemResp>},
        {u"11.03 - Periodo Atividade", 1, &criar<TFrmRespAtiv>},
        {u"11.04 - Declaração de Bens", 1, &criar<TFrmRespBem>},
        {u"11.05 - Saldo Dívida", 1, &criar<TFrmRespDiv>},
        {u"12.00 - Dívida Pública", 0, {}},
        {u"12.01 - Inscrição", 1, &criar<TFrmDividaPublica>},
        {u"12.02 - Saldo da Dívida", 1, &criar<TFrmDividaSaldo>},
        {u"13.00 - LDO - Passivo/Riscos", 0, &criar<TFrmLdoRisco>},
        {u"14.00 - Licitação", 0, {}},
        {u"14.01 - Certidão de Participantes", 1, {}, u"Item de Menu foi Desativado."},
        {u"15.00 - Documentos", 0, {}},
        {u"15.01 - Parametrização", 1, &criar<TFrmParamDocumento>},
        {u"15.02 - Justificativa dos Documentos Não Enviados", 1, {}},
        {u"15.03 - Documentos Diversos", 1, &criar<TFrmDocumentosDiversos>},
        {u"16.00 - Receita Inexistentes",
         0,
         {},
         u"Item de Menu foi Desativado por não ser mais obrigatório a utilização."},
        {u"17.00 - PPA", 0, {}},
        {u"17.01 - Percentual Atualizado", 1, &criar<TFrmPPAExecucao>},
    };
    return lista;
}

TFrmListaManual::TFrmListaManual(const ContextoTelas &ctx, QWidget *pai) : QWidget(pai), m_ctx(ctx)
{
    setObjectName(u"FrmListaManual"_s);
    setWindowTitle(u"TCE - MT"_s);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 6);
    l->addWidget(Telas::criarFaixaTitulo(
        u"Lista de Itens para Lançamentos de Registros Manuais Referente ao APLIC"_s, this));

    m_lista = new QTreeWidget(this);
    m_lista->setObjectName(u"ListaManual"_s);
    m_lista->setHeaderHidden(true);
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->setExpandsOnDoubleClick(false);
    QTreeWidgetItem *grupo = nullptr;
    const auto &todos = itens();
    for (qsizetype i = 0; i < todos.size(); ++i) {
        const Item &it = todos[i];
        const QString texto = QString::fromUtf16(it.texto);
        QTreeWidgetItem *novo =
            it.nivel == 0 ? new QTreeWidgetItem(m_lista, {texto}) : new QTreeWidgetItem(grupo, {texto});
        // Groups are the items followed by children.
        const bool temFilhos = i + 1 < todos.size() && todos[i + 1].nivel > it.nivel;
        novo->setIcon(0, style()->standardIcon(temFilhos ? QStyle::SP_DirClosedIcon : QStyle::SP_FileIcon));
        if (it.nivel == 0)
            grupo = novo;
    }
    // A group opens when it is selected.
    connect(m_lista, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *atual) {
        if (atual && atual->childCount() > 0) {
            atual->setExpanded(true);
            atual->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon));
        }
    });
    connect(m_lista, &QTreeWidget::itemDoubleClicked, this, &TFrmListaManual::ListaManualDblClick);
    l->addWidget(m_lista, 1);

    auto *rodape =
        new QLabel(u"Clique duplo para abrir os itens com uma \">\" seta. Os Itens com 2 setas \">>\", "
                   u"clique simples para abrir mais opções."_s,
                   this);
    rodape->setObjectName(u"LblRodape"_s);
    rodape->setContentsMargins(8, 0, 8, 0);
    rodape->setStyleSheet(u"color: %1; font-weight: bold;"_s.arg(Telas::kMarrom.name()));
    l->addWidget(rodape);
}

void TFrmListaManual::mensagem(const QString &texto)
{
    m_ctx.mensageiro.mostrar(Telas::caixa(u"Atenção"_s, texto, Mensagem::Icone::Atencao));
    m_lista->setFocus();
}

void TFrmListaManual::ListaManualDblClick()
{
    const QTreeWidgetItem *item = m_lista->currentItem();
    if (!item) {
        mensagem(u"Clique duas vezes para abrir o item escolhido!"_s);
        return;
    }
    if (item->childCount() > 0)
        return;
    abrir(item);
}

void TFrmListaManual::abrirItem(const QString &codigo)
{
    for (QTreeWidgetItemIterator it(m_lista); *it; ++it) {
        if ((*it)->text(0).startsWith(codigo)) {
            m_lista->setCurrentItem(*it);
            ListaManualDblClick();
            return;
        }
    }
}

void TFrmListaManual::abrir(const QTreeWidgetItem *item)
{
    if (m_ctx.VerSeTemProgAplic().isEmpty())
        return; // the main window has warned
    const QString codigo = item->text(0).left(5);
    if (codigo == u"15.02") {
        abrirJustificativa();
        return;
    }
    for (const Item &it : itens()) {
        if (!QString::fromUtf16(it.texto).startsWith(codigo))
            continue;
        const Fabrica fabrica = it.fabrica ? it.fabrica : m_telas.value(codigo);
        if (it.mensagem) {
            mensagem(QString::fromUtf16(it.mensagem));
        } else if (fabrica) {
            std::unique_ptr<QDialog> tela(fabrica(m_ctx, this));
            tela->exec();
        } else {
            mensagem(kNaoDisponivel);
        }
        return;
    }
    mensagem(u"Item de Menu não Encontrado. Contate o Suporte!"_s);
}

void TFrmListaManual::definirTela(const QString &codigo, Fabrica fabrica)
{
    m_telas.insert(codigo, std::move(fabrica));
}

void TFrmListaManual::abrirJustificativa()
{
    const QString caminho = ParametrosTcemt::ler().caminho;
    if (caminho.isEmpty()) {
        m_ctx.mensageiro.mostrar(Telas::caixa(u"Atenção"_s,
                                              u"Caminho de Gravação do XML não foi definido.\rEntre no "
                                              u"Gerador de XML e defina o Local onde será "
                                              u"gravado os Arquivos XMLs gerados.\r\rProcesso Cancelado!"_s,
                                              Mensagem::Icone::Atencao));
        return;
    }
    TFrmJustificaDoc tela(m_ctx, this);
    tela.PathXML = caminho;
    tela.Tipo = 2;
    tela.exec();
}
