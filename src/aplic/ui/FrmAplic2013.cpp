#include "aplic/ui/FrmAplic2013.h"

#include "aplic/RelatorioLog.h"
#include "aplic/ui/FrmLicitTemp.h"
#include "aplic/ui/ListaRotulos.h"
#include "aplic/ui/ModeloArquivos.h"
#include "aplic/ui/RegrasAplic2013.h"
#include "report/ui/JanelaVisualizacao.h"
#include "shell/BaseDados.h"
#include "shell/Funcoes.h"
#include "shell/Principal.h"
#include "shell/TrataErros.h"
#include "shell/ui/FrmAguardeVista.h"
#include "shell/ui/GradeDados.h"
#include "shell/ui/ModeloDataSet.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>

#include <memory>

namespace {

/// How often, at most, a run lets the window repaint and take clicks (milliseconds). Often
/// enough to feel immediate, seldom enough not to cost the run more than the database does.
constexpr int kIntervaloEventos = 40;

const QString kFechar = QStringLiteral("Fechar");
const QString kCancelar = QStringLiteral("Cancelar");

} // namespace

TFrmAplic2013::~TFrmAplic2013()
{
    if (m_cursorEspera)
        QApplication::restoreOverrideCursor();
    // The models read the frame, which goes before the window's children do.
    m_gridLog->definirModelo(nullptr);
    delete m_modeloLog;
    m_lstArqs->setModel(nullptr);
    delete m_modeloArquivos;
}

bool TFrmAplic2013::abaVisivel(QWidget *pagina) const
{
    return m_paginas->isTabVisible(m_paginas->indexOf(pagina));
}

void TFrmAplic2013::mostrarAba(QWidget *pagina, bool visivel)
{
    m_paginas->setTabVisible(m_paginas->indexOf(pagina), visivel);
}

void TFrmAplic2013::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!m_preparada)
        FormShow();
}

// ---------------------------------------------------------------------------------------------
// Opening and settings

void TFrmAplic2013::FormShow()
{
    m_preparada = true;
    mostrarAba(m_tabSql, false);
    mostrarAba(m_tabErros, false);
    m_paginas->setCurrentWidget(m_tabGeracao);
    preencherEntidades();
    QFile::remove(Aplic2013::arquivoLog());
    lerParametros();
    CheckBoxXMLClick();
}

void TFrmAplic2013::preencherEntidades()
{
    m_cbent->clear();
    QSqlQuery q(m_dm.Conexao());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA ASC"))) {
        m_msg.erro(q.lastError().text());
        return;
    }
    while (q.next())
        m_cbent->addItem(Funcoes::IntZero(4, q.value(0).toLongLong()) + QStringLiteral(" - ") +
                         q.value(1).toString());
    m_cbent->setCurrentIndex(m_cbent->count() > 0 ? 0 : -1);
}

void TFrmAplic2013::lerParametros()
{
    ParametrosTcemt p;
    try {
        p = ParametrosTcemt::ler(ParametrosTcemt::arquivo());
    } catch (const TrataErros::ErroDiretorio &e) {
        m_msg.erro(e.mensagem());
    }
    m_edtLocal->setText(p.caminho);
    m_edtNum->setValue(qMax(0, p.conciliacao));
    m_edDtTemp->setText(p.dataTempestivo);
    m_cbMes->setCurrentIndex(p.referencia >= 0 && p.referencia < m_cbMes->count() ? p.referencia : -1);
    if (p.entidade >= 0 && p.entidade < m_cbent->count())
        m_cbent->setCurrentIndex(p.entidade);
    for (size_t i = 0; i < m_grupos.size(); ++i) {
        const QSignalBlocker bloqueio(m_grupos[i]);
        m_grupos[i]->setChecked(int(i) == p.tipoArquivo);
    }
    BoxChange();
}

EscolhasGeracao TFrmAplic2013::escolhas() const
{
    EscolhasGeracao e;
    e.entidade = m_cbent->currentText();
    e.indiceEntidade = m_cbent->currentIndex();
    e.local = m_edtLocal->text();
    e.conciliacao = QString::number(m_edtNum->value());
    for (size_t i = 0; i < m_grupos.size(); ++i)
        e.grupos[i] = m_grupos[i]->isChecked();
    e.mes = m_cbMes->currentText();
    e.indiceMes = m_cbMes->currentIndex();
    // A date field left blank is remembered as blank, not as its mask.
    e.dataTempestivo = Funcoes::OnlyDigit(m_edDtTemp->text()).isEmpty() ? QString() : m_edDtTemp->text();
    e.gerarSemRegistros = m_ckReg->isChecked();
    return e;
}

bool TFrmAplic2013::GravaINI()
{
    QString erro;
    bool ok = false;
    try {
        ok = ExecucaoGeracao::gravaINI(escolhas(), &erro);
    } catch (const TrataErros::ErroDiretorio &e) {
        erro = e.mensagem();
    }
    if (!ok)
        m_msg.erro(erro);
    return ok;
}

// ---------------------------------------------------------------------------------------------
// Rules of the controls

void TFrmAplic2013::BoxChange()
{
    std::array<bool, 4> marcados{};
    for (size_t i = 0; i < m_grupos.size(); ++i)
        marcados[i] = m_grupos[i]->isChecked();
    const RegrasAplic2013::EstadoGrupos e = RegrasAplic2013::aplicar(marcados, m_cbMes->currentIndex());
    for (size_t i = 0; i < m_grupos.size(); ++i)
        m_grupos[i]->setEnabled(e.habilitados[i]);
    m_cbMes->setCurrentIndex(e.indiceMes);
    m_cbMes->setEnabled(e.mesHabilitado);
    m_edDtTemp->setVisible(e.dataVisivel);
    m_label1->setText(e.rotuloReferencia);
    m_btnLicitacao->setEnabled(e.licitacaoHabilitada);
}

void TFrmAplic2013::CheckBoxXMLClick()
{
    const bool todos = m_checkBoxXml->isChecked();
    for (int i = 0; i < m_checkXml->quantidade(); ++i) {
        const RegrasAplic2013::EstadoRotulo r = RegrasAplic2013::rotulo(m_checkXml->texto(i), todos);
        m_checkXml->definirHabilitado(i, r.habilitado);
        m_checkXml->definirMarcado(i, r.marcado);
    }
}

void TFrmAplic2013::SbClick()
{
    const QString pasta =
        escolherPasta
            ? escolherPasta(this, m_edtLocal->text())
            : QFileDialog::getExistingDirectory(this, QStringLiteral("Selecione onde o Arquivo será Gerado"),
                                                TrataErros::CaminhoNativo(m_edtLocal->text()));
    if (!pasta.isEmpty())
        m_edtLocal->setText(pasta + u'\\');
}

void TFrmAplic2013::BtnLicitacaoClick()
{
    TFrmLicitTemp janela(m_dm, m_msg, m_cbent->currentText(), this);
    if (janela.exec() != QDialog::Accepted)
        return;
    const QString escolhida = janela.dataEscolhida();
    if (!escolhida.isEmpty())
        m_edDtTemp->setText(escolhida);
    m_edDtTemp->setFocus();
}

// ---------------------------------------------------------------------------------------------
// The run

QString TFrmAplic2013::pastaDoTribunal()
{
    return pastaAplic ? pastaAplic() : Principal::VerSeTemProgAplic(Principal::AnoAtu(), m_msg);
}

void TFrmAplic2013::BtnConfirmaClick()
{
    // One run at a time: a click that reaches the window while a run repaints it is ignored.
    if (m_rodando)
        return;
    m_rodando = true;
    m_fecharAoTerminar = false;

    mostrarAba(m_tabErros, false);
    m_paginas->setCurrentWidget(m_tabGeracao);
    m_gridLog->setEnabled(false);
    auto espera = std::make_unique<TfrmAguardeVista>();
    espera->mostrar();

    m_memo1->clear();
    m_modeloArquivos->limpar();
    // The run makes a new log: the grid lets go of the old one until the run ends.
    m_gridLog->definirModelo(nullptr);
    delete m_modeloLog;
    m_modeloLog = nullptr;
    m_memoLog->clear();
    m_lblGrupo->clear();
    m_lblArquivo->clear();
    m_ultimosEventos.invalidate();
    m_frame.selecao = m_checkXml->marcados();

    ExecucaoGeracao execucao(m_frame);
    execucao.pastaAplic = [this] { return pastaDoTribunal(); };
    ResultadoExecucao r;
    try {
        r = execucao.executar(escolhas());
    } catch (const std::exception &ex) {
        // A failure in the checks before the first file (the database, the settings file).
        execucaoTerminada();
        r.fim = ResultadoExecucao::Fim::Abortada;
        r.erro = QString::fromUtf8(ex.what());
        m_msg.erro(QStringLiteral("Erro na Geração dos Arquivos!\r\rDescrição do Erro: ") + r.erro);
    }
    aplicarProgresso();
    ligarLog();

    switch (r.fim) {
    case ResultadoExecucao::Fim::Parada:
        switch (r.parada) {
        case Parada::Local:
            espera.reset();
            SbClick();
            break;
        case Parada::Conciliacao:
            m_edtNum->setFocus();
            break;
        case Parada::DataTempestivo:
            m_edDtTemp->setFocus();
            break;
        default:
            break;
        }
        break;
    case ResultadoExecucao::Fim::Concluida:
        mostrarAba(m_tabErros, true);
        if (m_frame.ErrosGeral > 0) {
            m_paginas->setCurrentWidget(m_tabErros);
            if (m_modeloLog->rowCount() > 0)
                m_gridLog->setCurrentIndex(m_modeloLog->index(0, 0));
        }
        break;
    case ResultadoExecucao::Fim::Abortada:
        break;
    }
    m_gridLog->setEnabled(true);
    espera.reset();
    m_rodando = false;
    m_btnConfirma->setEnabled(true);
    m_btnFechar->setEnabled(true);
    if (m_fecharAoTerminar)
        QTimer::singleShot(0, this, &QWidget::close);
}

void TFrmAplic2013::BtnFecharClick()
{
    m_frame.Parar = true;
    // Both buttons answer again, except that a new run waits for this one to end.
    m_btnConfirma->setEnabled(!m_rodando);
    m_btnFechar->setEnabled(true);
    if (m_btnFechar->text() != kFechar)
        m_btnFechar->setText(kFechar);
    else
        close();
}

void TFrmAplic2013::closeEvent(QCloseEvent *e)
{
    if (m_rodando) {
        // Never under a run: stop it, and close once it has ended.
        m_frame.Parar = true;
        m_fecharAoTerminar = true;
        e->ignore();
        return;
    }
    GravaINI();
    e->accept();
}

// ---------------------------------------------------------------------------------------------
// What the run reports

void TFrmAplic2013::execucaoIniciada()
{
    if (!m_cursorEspera) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursorEspera = true;
    }
    m_btnFechar->setText(kCancelar);
    m_btnFechar->setEnabled(true);
    m_btnConfirma->setEnabled(false);
}

void TFrmAplic2013::execucaoTerminada()
{
    if (m_cursorEspera) {
        QApplication::restoreOverrideCursor();
        m_cursorEspera = false;
    }
    m_btnFechar->setText(kFechar);
    m_btnFechar->setEnabled(true);
    aplicarProgresso();
}

void TFrmAplic2013::linhaAdicionada(int indice)
{
    m_modeloArquivos->adicionada(indice);
    m_lstArqs->scrollTo(m_modeloArquivos->index(indice, 0));
}

void TFrmAplic2013::linhaAlterada(int indice)
{
    m_modeloArquivos->alterada(indice);
}

void TFrmAplic2013::progresso(Barra barra, int posicao, int total)
{
    m_barras[size_t(barra)] = {posicao, total};
    // During a run the bars follow at the pace of repainting; otherwise at once.
    if (!m_rodando)
        aplicarProgresso();
}

void TFrmAplic2013::aplicarProgresso()
{
    for (size_t i = 0; i < m_barras.size(); ++i) {
        const EstadoBarra &b = m_barras[i];
        QProgressBar *p = m_p[i];
        if (b.total < 0) {
            p->setRange(0, 0); // rows still coming: the count is not known yet
            continue;
        }
        // A group may hold more steps than its total: the bar then grows to the step count.
        const int maximo = qMax(1, qMax(b.total, b.posicao));
        if (p->maximum() != maximo || p->minimum() != 0)
            p->setRange(0, maximo);
        p->setValue(qBound(0, b.posicao, maximo));
    }
}

void TFrmAplic2013::contadores(const QString &erros, const QString &ignorados)
{
    m_lblErros->setText(erros);
    m_lblIgnorados->setText(ignorados);
}

void TFrmAplic2013::movimento(const QString &texto)
{
    m_lblMovimento->setText(texto);
}

void TFrmAplic2013::arquivoAtual(const QString &grupo, const QString &arquivo)
{
    m_lblGrupo->setText(grupo);
    m_lblArquivo->setText(arquivo);
}

void TFrmAplic2013::sqlExecutado(const QString &texto)
{
    m_memo1->appendPlainText(texto);
}

void TFrmAplic2013::processarEventos()
{
    if (m_ultimosEventos.isValid() && m_ultimosEventos.elapsed() < kIntervaloEventos)
        return;
    aplicarProgresso();
    QCoreApplication::processEvents();
    m_ultimosEventos.start();
}

void TFrmAplic2013::abrirJustificativa(const QString &pathXML, int tipo)
{
    if (!abrirJustificativaDoc)
        return; // no screen handed over: the file is read as it stands
    // The user types in that screen: the normal cursor while it is open.
    const bool espera = m_cursorEspera;
    if (espera)
        QApplication::restoreOverrideCursor();
    abrirJustificativaDoc(this, pathXML, tipo);
    if (espera)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

// ---------------------------------------------------------------------------------------------
// The log

void TFrmAplic2013::celulaLogAtual(const QModelIndex &indice)
{
    m_memoLog->setPlainText(indice.isValid() ? indice.data(Qt::DisplayRole).toString() : QString());
}

void TFrmAplic2013::imprimirLog()
{
    if (m_frame.CdsLog.isEmpty()) {
        m_msg.atencao(RelatorioLog::kMensagemSemRegistros);
        return;
    }
    const Cabecalho cabecalho =
        m_dm.Retorna_Entidade(ExecucaoGeracao::numeroEntidade(m_cbent->currentText()));
    QByteArray logo;
    QSqlQuery q(m_dm.Conexao());
    if (q.exec(QStringLiteral("SELECT FIRST 1 LOGO FROM LOGO")) && q.next())
        logo = q.value(0).toByteArray();
    rel::JanelaVisualizacao::exibir(RelatorioLog::montarDocumento(m_frame.CdsLog, cabecalho, logo), this);
}
