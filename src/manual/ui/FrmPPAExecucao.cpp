/*
 * Shows, for one entity and one four-month period, the plan's actions with their value and goal
 * for the year and the two goal percentages the user types, kept in one XML file for all entities
 * and periods. Choosing a period reads the whole file into m_dados and filters it by entity and
 * period. If that leaves no rows, calcular appends rows computed from the database and saves the
 * file. Alterar copies the current row into the edit boxes. Confirmar writes them back and saves
 * the whole file. The mode is held in the enabled state of the buttons: editando() is true exactly
 * while Confirmar is enabled, and estado() switches between browsing and editing.
 */
#include "manual/ui/FrmPPAExecucao.h"

#include "platform/DataPacketReader.h"
#include "platform/DataPacketWriter.h"
#include "shell/BaseDados.h"
#include "shell/Funcoes.h"
#include "shell/TrataErros.h"
#include "shell/ui/FrmLocEmpresa.h"
#include "shell/ui/GradeDados.h"
#include "shell/ui/ModeloDataSet.h"
#include "shell/ui/Telas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The plan's actions of one entity for the year, up to the last day of the period: value and
// goal of the year the plan's first year makes current (0 outside the plan's four years, and 0
// for the inclusions 'IN').
const QString kSqlPeriodo =
    u"SELECT A.EMPRESA, A.FUNCAO AS FN_CODIGO, A.SUBFUNCAO AS SFN_CODIGO, B.PROGRAMA AS PRG_CODIGO, "
    "A.PROJATIV AS PRAT_NUMERO, (SELECT FIRST 1 MEXER FROM CADCLI) AS PPA_EXERCICIO, "
    "SUM(CASE WHEN A.TIPO_LANC <> 'NV' THEN 0 ELSE CASE CAST(? AS INTEGER) - CAST(C.ANOINI AS INTEGER) "
    "WHEN 0 THEN A.ANO1 WHEN 1 THEN A.ANO2 WHEN 2 THEN A.ANO3 WHEN 3 THEN A.ANO4 ELSE 0 END END) AS "
    "PPA_VALOR, "
    "SUM(CASE WHEN A.TIPO_LANC <> 'NV' THEN 0 ELSE CASE CAST(? AS INTEGER) - CAST(C.ANOINI AS INTEGER) "
    "WHEN 0 THEN A.META1 WHEN 1 THEN A.META2 WHEN 2 THEN A.META3 WHEN 3 THEN A.META4 ELSE 0 END END) AS "
    "PPA_META "
    "FROM PPA_ACOES A INNER JOIN PPA_PROGRAMA B ON B.CODPROG = A.CODPROG "
    "INNER JOIN PPA_CADASTRO C ON C.CODLEI = A.CODLEI "
    "WHERE B.PPA = 'S' AND C.DTLEI <= ? AND A.TIPO_LANC IN ('IN','NV') AND A.EMPRESA = ? "
    "GROUP BY A.EMPRESA, A.FUNCAO, A.SUBFUNCAO, B.PROGRAMA, A.PROJATIV, A.TIPO_LANC, C.ANOINI "
    "ORDER BY 1, 2, 3, 4"_s;

// The fields the user may change, in screen order, with their labels.
const QList<std::pair<QString, QString>> &camposEditaveis()
{
    // The order here is the order of the edit boxes on screen; m_campos is a QMap, so code that
    // walks it sees the fields sorted by name instead.
    static const QList<std::pair<QString, QString>> c{
        {u"FN_Codigo"_s, u"Função"_s},
        {u"SFN_Codigo"_s, u"Sub-Função"_s},
        {u"PRG_Codigo"_s, u"Programa"_s},
        {u"PRAT_Numero"_s, u"Proj./Ativ."_s},
        {u"PPA_VALOR"_s, u"Valor"_s},
        {u"PPA_META"_s, u"Meta"_s},
        {u"PPAEX_PercMetaFinanceira"_s, u"Perc. Meta Financeira"_s},
        {u"PPAEX_PercMetaFisica"_s, u"Perc. Meta Física"_s},
    };
    return c;
}

} // namespace

// m_dados is built from campos() before any widget, so the model created below has the file's
// field list from the start.
TFrmPPAExecucao::TFrmPPAExecucao(const ContextoTelas &ctx, QWidget *pai)
    : QDialog(pai), m_ctx(ctx), m_dados(campos())
{
    setObjectName(u"FrmPPAExecucao"_s);
    setWindowTitle(u"TCE - MT"_s);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 6);
    l->addWidget(Telas::criarFaixaTitulo(u"Lançamento de PPA Execução (Quadrimestral)"_s, this));

    auto *selecao = new QHBoxLayout;
    selecao->setContentsMargins(8, 4, 8, 4);
    selecao->addWidget(new QLabel(u"Entidade"_s, this));
    m_entidade = new QLineEdit(this);
    m_entidade->setObjectName(u"Entidade"_s);
    m_entidade->setMaximumWidth(70);
    connect(m_entidade, &QLineEdit::editingFinished, this, &TFrmPPAExecucao::EntidadeExit);
    selecao->addWidget(m_entidade);
    m_locempresa = new QToolButton(this);
    m_locempresa->setObjectName(u"locempresa"_s);
    m_locempresa->setText(u"..."_s);
    connect(m_locempresa, &QToolButton::clicked, this, &TFrmPPAExecucao::locempresaClick);
    selecao->addWidget(m_locempresa);
    selecao->addSpacing(16);
    selecao->addWidget(new QLabel(u"Periodo"_s, this));
    m_periodo = new QComboBox(this);
    m_periodo->setObjectName(u"ComboPERI"_s);
    m_periodo->addItems({u"04 - ABRIL"_s, u"08 - AGOSTO"_s, u"12 - DEZEMBRO"_s});
    // Starting with no period chosen means no rows are loaded until the user picks one.
    m_periodo->setCurrentIndex(-1);
    // activated fires only on a user choice, so the programmatic setCurrentIndex calls in FormShow
    // and FazBloqueio never reload or recompute.
    connect(m_periodo, &QComboBox::activated, this, [this] { ComboPERIChange(); });
    selecao->addWidget(m_periodo);
    selecao->addSpacing(16);
    m_refazer = new QCheckBox(u"Refazer os Calculos do Periodo Selecionado"_s, this);
    m_refazer->setObjectName(u"ChkRefazer"_s);
    selecao->addWidget(m_refazer);
    selecao->addStretch();
    l->addLayout(selecao);

    m_modelo = new ModeloDataSet(m_dados,
                                 {{u"Empresa"_s, u"Entidade"_s, 6},
                                  {u"FN_Codigo"_s, u"Função"_s, 5},
                                  {u"SFN_Codigo"_s, u"Sub-Função"_s, 6},
                                  {u"PRG_Codigo"_s, u"Programa"_s, 6},
                                  {u"PRAT_Numero"_s, u"Proj./Ativ."_s, 7},
                                  {u"PPA_Exercicio"_s, u"Exercício"_s, 6},
                                  {u"PPA_Competencia"_s, u"Período"_s, 5},
                                  {u"PPA_VALOR"_s, u"Valor"_s, 14},
                                  {u"PPA_META"_s, u"Meta"_s, 12},
                                  {u"PPAEX_PercMetaFinanceira"_s, u"% Meta Financeira"_s, 10},
                                  {u"PPAEX_PercMetaFisica"_s, u"% Meta Física"_s, 10}},
                                 this);
    m_grade = new GradeDados(this);
    m_grade->setObjectName(u"DBGrid1"_s);
    m_grade->definirModelo(m_modelo);
    // The double click goes through the same enabled check as the button, so it does nothing while
    // editing or while browsing is locked.
    connect(m_grade, &QAbstractItemView::doubleClicked, this, [this] {
        if (m_alterar->isEnabled())
            BtnAlteraClick();
    });
    // While editing, the row position is held, so the row being edited cannot change under the
    // edit boxes; the boxes are still refreshed.
    connect(m_grade->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) {
                if (!editando() && atual.isValid())
                    m_dados.setPosition(atual.row());
                mostrarLinha();
            });
    l->addWidget(m_grade, 1);

    auto *form = new QHBoxLayout;
    form->setContentsMargins(8, 4, 8, 4);
    // Each box is named "Edt" plus the field name (e.g. EdtPPA_META) and is registered under the
    // bare field name, which is how campo(), mostrarLinha and BtnConfirmaClick find it.
    for (const auto &[nome, rotulo] : camposEditaveis()) {
        auto *col = new QVBoxLayout;
        col->addWidget(new QLabel(rotulo, this));
        auto *e = new QLineEdit(this);
        e->setObjectName(u"Edt"_s + nome);
        col->addWidget(e);
        form->addLayout(col);
        m_campos.insert(nome, e);
    }
    l->addLayout(form);

    auto *barra = new QHBoxLayout;
    barra->setContentsMargins(8, 0, 8, 0);
    m_alterar = new QPushButton(u"Alterar"_s, this);
    m_alterar->setObjectName(u"BtnAltera"_s);
    connect(m_alterar, &QPushButton::clicked, this, &TFrmPPAExecucao::BtnAlteraClick);
    barra->addWidget(m_alterar);
    barra->addStretch();
    m_confirmar = new QPushButton(u"Confirmar"_s, this);
    m_confirmar->setObjectName(u"BtnConfirma"_s);
    m_confirmar->setAutoDefault(false);
    connect(m_confirmar, &QPushButton::clicked, this, &TFrmPPAExecucao::BtnConfirmaClick);
    barra->addWidget(m_confirmar);
    m_fechar = new QPushButton(u"Fecha&r"_s, this);
    m_fechar->setObjectName(u"BtnFechar"_s);
    m_fechar->setAutoDefault(false);
    connect(m_fechar, &QPushButton::clicked, this, &TFrmPPAExecucao::BtnFecharClick);
    barra->addWidget(m_fechar);
    l->addLayout(barra);
    resize(1000, 560);
}

TFrmPPAExecucao::~TFrmPPAExecucao()
{
    // The entity field loses the focus while the window goes away: that is no exit to check.
    m_entidade->disconnect(this);
    // The grid's model listens to the rows, a member that is gone before the child widgets are
    // deleted: the grid and the model go first.
    delete m_grade;
    m_grade = nullptr;
    delete m_modelo;
    m_modelo = nullptr;
}

// The file's field list: Empresa as integer, the codes, year and period as text of fixed width
// (FN_Codigo 2, ..., PPA_Competencia 2), and the four amounts as reals. CriaXML and the
// constructor both use it, so an empty file and the in-memory rows share one layout.
QList<FieldDef> TFrmPPAExecucao::campos()
{
    QList<FieldDef> c{FieldDef::integer(u"Empresa"_s)};
    for (const auto &[nome, largura] : {std::pair{u"FN_Codigo"_s, 2},
                                        {u"SFN_Codigo"_s, 3},
                                        {u"PRG_Codigo"_s, 4},
                                        {u"PRAT_Numero"_s, 5},
                                        {u"PPA_Exercicio"_s, 4},
                                        {u"PPA_Competencia"_s, 2}})
        c << FieldDef::text(nome, largura);
    for (const QString &nome :
         {u"PPA_VALOR"_s, u"PPA_META"_s, u"PPAEX_PercMetaFinanceira"_s, u"PPAEX_PercMetaFisica"_s})
        c << FieldDef::real(nome);
    return c;
}

QString TFrmPPAExecucao::arquivo()
{
    // The path is built again on each call; nothing caches it.
    return TrataErros::CaminhoNativo(TrataErros::CaminhoDB(u"D"_s)) + u"PPAExecucao.XML"_s;
}

// An existing file is left as it is, rows included; only a missing file is written, with the
// fields of campos() and no rows.
bool TFrmPPAExecucao::CriaXML()
{
    if (QFile::exists(arquivo()))
        return true;
    DataSet vazio(campos());
    QString erro;
    if (!DataPacketWriter::save(vazio, arquivo(), &erro)) {
        m_ctx.mensageiro.mostrar(Telas::caixa(u"Erro"_s, erro, Mensagem::Icone::Erro));
        return false;
    }
    return true;
}

void TFrmPPAExecucao::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // FormShow runs only on the first show, so hiding and showing the dialog again keeps the
    // chosen entity, period and rows.
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

// Resets to browsing with no entity and no period, and makes sure the file exists before any
// period is chosen.
void TFrmPPAExecucao::FormShow()
{
    estado(false);
    m_refazer->setEnabled(true);
    m_entidade->clear();
    m_periodo->setCurrentIndex(-1);
    CriaXML();
}

// The edit mode has no flag of its own: it is read back from the Confirmar button that estado()
// enables.
bool TFrmPPAExecucao::editando() const
{
    return m_confirmar->isEnabled();
}

// edicao true enables the edit boxes in white and disables the grid, Alterar and the selection;
// false does the reverse and paints the boxes gray. Fechar stays enabled and is relabelled as the
// cancel button while editing.
void TFrmPPAExecucao::estado(bool edicao)
{
    for (QLineEdit *e : std::as_const(m_campos)) {
        e->setEnabled(edicao);
        Telas::pintar(e, edicao ? QColor(Qt::white) : Telas::kCinza);
    }
    m_grade->setEnabled(!edicao);
    m_alterar->setEnabled(!edicao);
    m_confirmar->setEnabled(edicao);
    m_fechar->setEnabled(true);
    m_fechar->setText(edicao ? u"Cancela&r"_s : u"Fecha&r"_s);
    // The selection stays available only while browsing.
    m_entidade->setEnabled(!edicao);
    m_locempresa->setEnabled(!edicao);
    m_periodo->setEnabled(!edicao);
    // Leaving the edit mode does not enable the check box again; after an edit only FormShow does.
    if (edicao)
        m_refazer->setEnabled(false);
}

// An empty field is accepted without a check. A text that is not a number, or a number not found
// in TABEMPRESA, opens the lookup dialog.
void TFrmPPAExecucao::EntidadeExit()
{
    const QString texto = m_entidade->text().trimmed();
    if (texto.isEmpty())
        return;
    bool ok = false;
    const int codigo = texto.toInt(&ok);
    QSqlQuery q(m_ctx.dm.Conexao());
    q.setForwardOnly(true);
    q.prepare(u"SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = ?"_s);
    q.addBindValue(codigo);
    // With ok false the query still runs with code 0, but the short-circuit opens the lookup
    // whatever it returns.
    if (!ok || !q.exec() || !q.next())
        locempresaClick();
}

void TFrmPPAExecucao::locempresaClick()
{
    {
        // The lookup dialog lives in its own block, so it is destroyed before the focus goes back
        // to the entity field.
        TFrmLocEmpresa loc(m_ctx.dm, this);
        if (loc.exec() == QDialog::Accepted && !loc.empresa().isEmpty())
            m_entidade->setText(loc.empresa());
    }
    // The entity field is disabled while editing; it gets the focus back only when it can take it.
    if (m_entidade->isEnabled())
        m_entidade->setFocus();
}

// Reads the whole file into m_dados, with no filter, copying fields by name. A field the file
// lacks stays empty, and a field in the file that campos() does not list is ignored. On a read
// error the current rows are kept and false is returned.
bool TFrmPPAExecucao::carregar()
{
    QString erro;
    DataSet lido;
    if (!DataPacketReader::readFile(arquivo(), lido, &erro)) {
        m_ctx.mensageiro.mostrar(Telas::caixa(u"Erro"_s, erro, Mensagem::Icone::Erro));
        return false;
    }
    // recarregar wraps the change so the grid's model is reset around it rather than following
    // each appended row.
    m_modelo->recarregar([&] {
        m_dados.clearFilter();
        m_dados.clear();
        for (int i = 0; i < lido.recordCount(); ++i) {
            const RowView r = lido.row(i);
            m_dados.append();
            for (int f = 0; f < m_dados.fieldCount(); ++f) {
                const int origem = lido.fieldIndex(m_dados.fieldDef(f).name);
                if (origem >= 0)
                    m_dados.setValue(f, r.value(origem));
            }
            m_dados.post();
        }
    });
    return true;
}

// Applies the stored entity and period filter. It then selects the first visible row, whose
// currentRowChanged moves m_dados there, and refreshes the edit boxes, which stay blank if nothing
// matches.
void TFrmPPAExecucao::filtrar()
{
    m_modelo->recarregar([&] {
        m_dados.setFilterEquals({u"Empresa"_s, u"PPA_Competencia"_s}, {m_filtroEmpresa, m_filtroMes});
    });
    m_dados.first();
    if (m_dados.recordCount() > 0)
        m_grade->selectRow(0);
    mostrarLinha();
}

bool TFrmPPAExecucao::calcular(const QString &mes, const QString &ano)
{
    // The date of the period's last day, e.g. mes "08" and ano "2024" with a day from
    // Funcoes::PegaDia. Only laws dated up to it take part.
    const QDate ultimo(ano.toInt(), mes.toInt(), Funcoes::PegaDia(mes, ano).toInt());
    QSqlQuery q(m_ctx.dm.Conexao());
    q.setForwardOnly(true);
    q.prepare(kSqlPeriodo);
    // The bind order follows the placeholders of kSqlPeriodo: the year twice (value CASE, goal
    // CASE), then the date, then the entity. For example, year 2024 and ANOINI 2022 give offset 2,
    // so ANO3 and META3 are summed.
    q.addBindValue(ano.toInt());
    q.addBindValue(ano.toInt());
    q.addBindValue(ultimo);
    q.addBindValue(m_filtroEmpresa.toInt());
    if (!q.exec()) {
        m_ctx.dm.Tratar_Erro(q.lastError().text());
        return false;
    }
    // The filter is cleared so the new rows go after every existing row of the file. The save
    // below then writes the other entities and periods back too.
    m_modelo->recarregar([&] {
        m_dados.clearFilter();
        while (q.next()) {
            const QSqlRecord r = q.record();
            m_dados.append();
            // Every field copied by name, as text (amounts keep the database's exact text).
            for (int f = 0; f < m_dados.fieldCount(); ++f) {
                const int c = r.indexOf(m_dados.fieldDef(f).name);
                // A NULL column leaves the field empty instead of writing the text of a null
                // value.
                if (c >= 0 && !r.value(c).isNull())
                    m_dados.setString(f, r.value(c).toString().trimmed());
            }
            // The query has no period column, so each row is stamped with the chosen month, e.g.
            // "08". The percentages start at 0 until the user types them.
            m_dados.setString(u"PPA_Competencia", mes);
            m_dados.setString(u"PPAEX_PercMetaFinanceira", u"0");
            m_dados.setString(u"PPAEX_PercMetaFisica", u"0");
            m_dados.post();
        }
    });
    QString erro;
    if (!DataPacketWriter::save(m_dados, arquivo(), &erro)) {
        m_ctx.mensageiro.mostrar(Telas::caixa(u"Erro"_s, erro, Mensagem::Icone::Erro));
        return false;
    }
    return true;
}

// Runs when the user picks a period. It needs an entity first, then loads the file, computes the
// period only if the file has no rows for this entity and period, and shows the filtered rows.
void TFrmPPAExecucao::ComboPERIChange()
{
    if (m_entidade->text().trimmed().isEmpty()) {
        m_ctx.mensageiro.mostrar(
            Telas::caixa(u"TCE - MT"_s, u"Escolha a Entidade!"_s, Mensagem::Icone::Nenhum));
        m_entidade->setFocus();
        return;
    }
    // Reached when the combo has no choice yet, e.g. right after FormShow.
    if (m_periodo->currentIndex() < 0)
        return;
    if (m_refazer->isChecked()) {
        const int r = Telas::ShowMessageEspecial(
            m_ctx.mensageiro, u"Deseja Realmente Eliminar \"TODOS\" os Registros deste XML?"_s,
            Telas::TipoMensagem::Confirmacao, Mensagem::Sim | Mensagem::Nao, u"Atenção"_s,
            {u"&Sim"_s, u"&Não"_s}, Mensagem::Nao);
        if (r == Mensagem::Sim) {
            // A confirmed Refazer empties the file for every entity and period, not only the
            // chosen one, by deleting and recreating it.
            QFile::remove(arquivo());
            CriaXML();
        }
    }
    // The month is the two-digit prefix of the item text, e.g. "12 - DEZEMBRO" gives "12", the
    // same text calcular stores in PPA_Competencia.
    const QString mes = m_periodo->currentText().left(2);
    QString ano;
    {
        QSqlQuery q(m_ctx.dm.Conexao());
        q.setForwardOnly(true);
        // The year comes from the same CADCLI column the query writes to PPA_EXERCICIO. If it
        // cannot be read, ano stays empty and nothing is computed.
        if (q.exec(u"SELECT FIRST 1 MEXER FROM CADCLI"_s) && q.next())
            ano = q.value(0).toString();
    }
    // Normalized through toInt, so " 012" filters as "12", the way the integer Empresa field
    // compares.
    m_filtroEmpresa = QString::number(m_entidade->text().trimmed().toInt());
    m_filtroMes = mes;
    // On a read error the previous rows and filter stay on screen.
    if (!carregar())
        return;
    // The filter is applied here to count the period's rows. filtrar applies it again after
    // calcular has appended rows.
    m_modelo->recarregar([&] {
        m_dados.setFilterEquals({u"Empresa"_s, u"PPA_Competencia"_s}, {m_filtroEmpresa, m_filtroMes});
    });
    // A period already computed keeps its stored percentages.
    if (m_dados.recordCount() == 0 && !ano.isEmpty())
        calcular(mes, ano);
    filtrar();
}

void TFrmPPAExecucao::mostrarLinha()
{
    const RowView r = m_dados.current();
    // Shows each field in regional format, which BtnConfirmaClick undoes for reals. All boxes are
    // cleared when there is no current row.
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it)
        it.value()->setText(r.isValid() && m_dados.recordCount() > 0 ? r.asRegionalString(it.key())
                                                                     : QString());
}

// Refuses when the filtered view is empty; otherwise it refreshes the boxes from the current row
// and enters editing with the focus on the financial percentage.
void TFrmPPAExecucao::BtnAlteraClick()
{
    if (m_dados.recordCount() == 0) {
        m_ctx.mensageiro.mostrar(Telas::caixa(u"Informação"_s, u"Não existem registros para alterar!!!"_s,
                                              Mensagem::Icone::Informacao));
        return;
    }
    mostrarLinha();
    estado(true);
    m_campos.value(u"PPAEX_PercMetaFinanceira"_s)->setFocus();
}

// Writes every edit box into the current row, the codes, value and goal included, not only the
// percentages.
void TFrmPPAExecucao::BtnConfirmaClick()
{
    if (!editando())
        return;
    try {
        // edit() and post() run inside the try, so a value the DataSet rejects throws DataSetError
        // and cancel() restores the row as it was.
        m_dados.edit();
        for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
            QString texto = it.value()->text().trimmed();
            // Real fields typed as "1.234,56" become "1234.56": the thousands dots are removed and
            // the comma becomes the decimal point. Text fields are stored as typed, trimmed.
            if (m_dados.fieldDef(it.key()).kind == FieldKind::Float)
                texto = texto.remove(u'.').replace(u',', u'.'); // typed as "1.234,56"
            m_dados.setString(it.key(), texto);
        }
        m_dados.post();
    } catch (const DataSetError &e) {
        m_dados.cancel();
        m_ctx.mensageiro.mostrar(Telas::caixa(u"Atenção"_s, e.message(), Mensagem::Icone::Atencao));
        return;
    }
    // The whole file: the rows of the other entities and periods, hidden by the filter, too.
    QString erro;
    if (!DataPacketWriter::save(m_dados, arquivo(), &erro)) {
        m_ctx.mensageiro.mostrar(Telas::caixa(u"Erro"_s, erro, Mensagem::Icone::Erro));
        return;
    }
    // The empty change only resets the model, so the grid repaints the posted values.
    m_modelo->recarregar([] {});
    m_ctx.mensageiro.mostrar(
        Telas::caixa(u"TCE - MT"_s, u"Gravação efetuada com Sucesso!"_s, Mensagem::Icone::Nenhum));
    FazBloqueio();
}

// Returns to browsing while restoring the entity text and period index as they were; the period
// change does not reach ComboPERIChange.
void TFrmPPAExecucao::FazBloqueio()
{
    const QString entidade = m_entidade->text();
    const int periodo = m_periodo->currentIndex();
    estado(false);
    m_entidade->setText(entidade);
    m_periodo->setCurrentIndex(periodo);
}

// While editing it acts as Cancelar: the typed text is dropped and the boxes show the stored row
// again. Otherwise it closes the dialog.
void TFrmPPAExecucao::BtnFecharClick()
{
    if (editando()) {
        FazBloqueio();
        mostrarLinha();
        return;
    }
    QDialog::reject();
}

// Escape and the window close go through the same path, so they cancel an edit instead of closing
// the dialog.
void TFrmPPAExecucao::reject()
{
    BtnFecharClick();
}
