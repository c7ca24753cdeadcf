#include "shell/ui/TelaRegistro.h"

#include "shell/BaseDados.h"
#include "shell/EdicaoTabela.h"
#include "shell/ui/FrmLocEmpresa.h"
#include "shell/ui/GradeDados.h"
#include "shell/ui/Telas.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// ---- declaration -----------------------------------------------------------------------------

DeclaracaoCampo &DeclaracaoCampo::mascara(const QString &m)
{
    m_def.m_campos[m_i].def.mascara = m;
    return *this;
}

DeclaracaoCampo &DeclaracaoCampo::itens(const QStringList &itens, const QStringList &valores)
{
    m_def.m_campos[m_i].def.itens = itens;
    m_def.m_campos[m_i].def.valores = valores;
    return *this;
}

DeclaracaoCampo &DeclaracaoCampo::largura(int caracteres)
{
    m_def.m_campos[m_i].def.largura = caracteres;
    return *this;
}

DeclaracaoCampo &DeclaracaoCampo::somenteLeitura()
{
    m_def.m_campos[m_i].def.somenteLeitura = true;
    return *this;
}

DeclaracaoCampo &DeclaracaoCampo::dica(const QString &texto)
{
    m_def.m_campos[m_i].def.dica = texto;
    return *this;
}

DeclaracaoCampo &DeclaracaoCampo::nome(const QString &nomeObjeto)
{
    m_def.m_campos[m_i].def.nomeObjeto = nomeObjeto;
    return *this;
}

DeclaracaoCampo &DeclaracaoCampo::consulta(AcaoTela acao, const QString &nomeBotao)
{
    m_def.m_campos[m_i].consulta = std::move(acao);
    m_def.m_campos[m_i].nomeConsulta = nomeBotao;
    return *this;
}

DeclaracaoCampo &DeclaracaoCampo::aoSair(AcaoTela acao)
{
    m_def.m_campos[m_i].aoSair.append(std::move(acao));
    return *this;
}

DeclaracaoCampo &DeclaracaoCampo::aoMudar(AcaoTela acao)
{
    m_def.m_campos[m_i].aoMudar = std::move(acao);
    return *this;
}

DeclaracaoCampo &DeclaracaoCampo::novaLinha()
{
    m_def.m_campos[m_i].novaLinha = true;
    return *this;
}

DeclaracaoCampo &DeclaracaoCampo::pagina(const QString &titulo)
{
    m_def.m_campos[m_i].pagina = titulo;
    return *this;
}

DefinicaoTela::DefinicaoTela(const QString &dataset, const QString &titulo)
    : m_dataset(dataset), m_titulo(titulo)
{}

DefinicaoTela::DefinicaoTela(const QString &titulo) : m_titulo(titulo) {}

DeclaracaoCampo DefinicaoTela::campo(const QString &nome, const QString &rotulo, TipoCampo tipo)
{
    Campo c;
    c.def.campo = nome;
    c.def.rotulo = rotulo;
    c.def.tipo = tipo;
    m_campos.append(std::move(c));
    return DeclaracaoCampo(*this, m_campos.size() - 1);
}

DeclaracaoCampo DefinicaoTela::entidade(const QString &nome, const QString &rotulo)
{
    DeclaracaoCampo d = campo(nome, rotulo, TipoCampo::Inteiro);
    Campo &c = m_campos.last();
    c.entidade = true;
    c.def.nomeObjeto = u"DBEdit4"_s;
    c.def.largura = 6;
    c.nomeConsulta = u"locempresa"_s;
    c.consulta = [](TelaRegistro &t) { t.locempresaClick(); };
    c.aoSair.append([](TelaRegistro &t) { t.DBEdit4Exit(); });
    return d;
}

DefinicaoTela &DefinicaoTela::obrigatorio(const QString &campo, const QString &mensagem, RegraTela quando)
{
    m_verificacoes.append({campo, mensagem, std::move(quando), {}, Mensagem::Icone::Atencao});
    return *this;
}

DefinicaoTela &DefinicaoTela::regra(RegraTela regra, const QString &campo, const QString &mensagem,
                                    Mensagem::Icone icone)
{
    m_verificacoes.append({campo, mensagem, {}, std::move(regra), icone});
    return *this;
}

DefinicaoTela &DefinicaoTela::coluna(const QString &campo, const QString &titulo, int largura, bool editavel)
{
    return coluna(ColunaGrade{campo, titulo, largura, editavel});
}

DefinicaoTela &DefinicaoTela::coluna(ColunaGrade c)
{
    m_colunas.append(std::move(c));
    return *this;
}

DefinicaoTela &DefinicaoTela::botao(const QString &texto, AcaoTela acao, const QString &nomeObjeto)
{
    m_botoes.append({texto, std::move(acao), nomeObjeto});
    return *this;
}

// ---- the screen ------------------------------------------------------------------------------

TelaRegistro::TelaRegistro(const ContextoTelas &ctx, QWidget *pai) : QDialog(pai), m_ctx(ctx)
{
    setWindowTitle(u"TCE - MT"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
}

TelaRegistro::~TelaRegistro()
{
    // The grid's model listens to the rows: it goes before them.
    delete m_grade;
    delete m_modelo;
    if (m_fonte)
        m_fonte->dados().removeListener(m_ouvinte);
}

void TelaRegistro::montar(DefinicaoTela def)
{
    const DefinicaoEdicao *d = TDM::definicaoEdicao(def.m_dataset);
    Q_ASSERT_X(d, "TelaRegistro::montar", "dataset without an editing definition");
    auto fonte = std::make_unique<EdicaoTabela>(m_ctx.dm, *d);
    fonte->definirLimiteErros(def.limiteErros);
    montar(std::move(def), std::move(fonte));
}

void TelaRegistro::montar(DefinicaoTela def, std::unique_ptr<FonteRegistros> fonte)
{
    m_def = std::move(def);
    m_fonte = std::move(fonte);
    construir();
    m_ouvinte = dados().addListener([this](DataSet::Event e, int) {
        if (m_carregando || editando())
            return;
        if (e == DataSet::Event::CurrentChanged || e == DataSet::Event::Reset ||
            e == DataSet::Event::RowChanged)
            mostrarRegistro();
    });
    estadoNavegacao();
}

namespace {

QPushButton *novoBotao(const QString &texto, const QString &nome, QWidget *pai)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

} // namespace

void TelaRegistro::construir()
{
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 6);
    raiz->addWidget(Telas::criarFaixaTitulo(m_def.m_titulo, this));

    // Top bar.
    auto *barra = new QHBoxLayout;
    barra->setContentsMargins(8, 0, 8, 0);
    m_incluir = novoBotao(u"Incluir"_s, u"RzBitBtn1"_s, this);
    m_alterar = novoBotao(u"Alterar"_s, m_def.nomeAlterar, this);
    m_excluir = novoBotao(u"Excluir"_s, u"RzBitBtn3"_s, this);
    m_incluir->setVisible(m_def.incluir);
    m_alterar->setVisible(m_def.alterar);
    m_excluir->setVisible(m_def.excluir);
    connect(m_incluir, &QPushButton::clicked, this, &TelaRegistro::RzBitBtn1Click);
    connect(m_alterar, &QPushButton::clicked, this, &TelaRegistro::RzBitBtn4Click);
    connect(m_excluir, &QPushButton::clicked, this, &TelaRegistro::RzBitBtn3Click);
    barra->addWidget(m_incluir);
    barra->addWidget(m_alterar);
    barra->addWidget(m_excluir);
    for (const auto &b : std::as_const(m_def.m_botoes)) {
        auto *botao = novoBotao(b.texto, b.nome.isEmpty() ? u"Btn"_s + b.texto : b.nome, this);
        connect(botao, &QPushButton::clicked, this, [this, acao = b.acao] { acao(*this); });
        barra->addWidget(botao);
    }
    barra->addStretch(1);

    // Fields, in lines (and pages when declared).
    m_areaCampos = new QVBoxLayout;
    m_areaCampos->setContentsMargins(8, 4, 8, 4);
    QTabWidget *paginas = nullptr;
    QHash<QString, QVBoxLayout *> porPagina;
    QHash<QVBoxLayout *, std::pair<QHBoxLayout *, int>> linhaAtual;
    for (const auto &c : std::as_const(m_def.m_campos)) {
        QVBoxLayout *area = m_areaCampos;
        QWidget *dono = this;
        if (!c.pagina.isEmpty()) {
            if (!paginas) {
                paginas = new QTabWidget(this);
                paginas->setObjectName(u"Paginas"_s);
            }
            area = porPagina.value(c.pagina);
            if (!area) {
                auto *p = new QWidget(paginas);
                area = new QVBoxLayout(p);
                area->addStretch(1);
                paginas->addTab(p, c.pagina);
                porPagina.insert(c.pagina, area);
            }
            dono = area->parentWidget();
        }
        ControleCampo &ctl = m_campos.adicionar(c.def, dono);
        const int largura =
            qMax(6, ctl.widget()->minimumWidth() / qMax(1, fontMetrics().horizontalAdvance(u'0')));
        auto &[linha, ocupado] = linhaAtual[area];
        if (!linha || c.novaLinha || ocupado + largura > 100) {
            linha = new QHBoxLayout;
            // Pages keep a stretch at their end; lines go before it.
            area->insertLayout(area == m_areaCampos ? area->count() : area->count() - 1, linha);
            linha->addStretch(1);
            ocupado = 0;
        }
        ocupado += largura;
        auto *bloco = new QVBoxLayout;
        bloco->setSpacing(1);
        const bool rotuloProprio = c.def.tipo == TipoCampo::Opcoes || c.def.tipo == TipoCampo::Marca;
        if (!rotuloProprio) {
            auto *rotulo = new QLabel(c.def.rotulo, dono);
            rotulo->setBuddy(ctl.widget());
            bloco->addWidget(rotulo);
        } else {
            bloco->addStretch(1);
        }
        auto *h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(ctl.widget(), 1);
        if (c.consulta) {
            auto *b = new QToolButton(dono);
            b->setText(u"..."_s);
            b->setObjectName(c.nomeConsulta.isEmpty() ? u"Loc"_s + c.def.campo : c.nomeConsulta);
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QToolButton::clicked, this, [this, acao = c.consulta] { acao(*this); });
            h->addWidget(b);
        }
        bloco->addLayout(h);
        linha->insertLayout(linha->count() - 1, bloco, qMin(largura, 60));
        if (c.aoMudar)
            ctl.aoMudar([this, acao = c.aoMudar] { acao(*this); });
        // Enter and the arrows move between fields; leaving a field runs its steps.
        QList<QWidget *> alvos{ctl.widget()};
        if (c.def.tipo == TipoCampo::Opcoes)
            alvos = ctl.widget()->findChildren<QWidget *>();
        for (QWidget *w : std::as_const(alvos))
            w->installEventFilter(this);
    }

    // The grid.
    m_modelo = new ModeloDataSet(dados(), {}, this);
    QList<ColunaGrade> colunas = m_def.m_colunas;
    if (colunas.isEmpty()) {
        for (const auto &c : std::as_const(m_def.m_campos))
            colunas.append({c.def.campo, c.def.rotulo});
    }
    m_modelo->definirColunas(colunas);
    m_grade = new GradeDados(this);
    m_grade->definirModelo(m_modelo);
    if (m_def.edicaoNaGrade)
        m_grade->setProperty("tag", 77);
    connect(m_grade, &QAbstractItemView::doubleClicked, this, [this] {
        if (m_def.alterarNoDuploClique && !editando() && m_alterar->isVisible())
            RzBitBtn4Click();
    });
    connect(m_modelo, &ModeloDataSet::valorRecusado, this, [this](const QString &m) { aviso(m); });

    // Bottom bar.
    auto *rodape = new QHBoxLayout;
    rodape->setContentsMargins(8, 0, 8, 0);
    rodape->addStretch(1);
    m_confirmar = novoBotao(u"Confirmar"_s, u"BtnConfirma"_s, this);
    m_confirmar->setProperty("tag", 2);
    m_confirmar->setEnabled(false);
    m_fechar = novoBotao(m_def.textos.fechar, u"BtnFechar"_s, this);
    connect(m_confirmar, &QPushButton::clicked, this, &TelaRegistro::BtnConfirmaClick);
    connect(m_fechar, &QPushButton::clicked, this, &TelaRegistro::BtnFecharClick);
    rodape->addWidget(m_confirmar);
    rodape->addWidget(m_fechar);

    raiz->addLayout(barra);
    if (m_def.gradeAcima)
        raiz->addWidget(m_grade, 1);
    raiz->addLayout(m_areaCampos);
    if (paginas)
        raiz->addWidget(paginas);
    if (!m_def.gradeAcima)
        raiz->addWidget(m_grade, 1);
    raiz->addLayout(rodape);
    resize(qMax(760, sizeHint().width()), 560);
}

// ---- state -----------------------------------------------------------------------------------

bool TelaRegistro::editando() const
{
    return m_confirmar && m_confirmar->isEnabled();
}

bool TelaRegistro::incluindo() const
{
    return editando() && dados().state() == DataSet::State::Insert;
}

QPushButton *TelaRegistro::botao(Botao b) const
{
    switch (b) {
    case Botao::Incluir:
        return m_incluir;
    case Botao::Alterar:
        return m_alterar;
    case Botao::Excluir:
        return m_excluir;
    case Botao::Confirmar:
        return m_confirmar;
    case Botao::Fechar:
        return m_fechar;
    }
    return nullptr;
}

void TelaRegistro::estadoNavegacao()
{
    m_transicao = true;
    Telas::Desabilita(this);
    for (const auto &c : m_campos.todos()) {
        if (c->def().tipo == TipoCampo::Opcoes)
            c->widget()->setEnabled(false);
    }
    m_grade->definirEdicao(false);
    m_fechar->setEnabled(true);
    m_fechar->setText(m_def.textos.fechar);
    m_transicao = false;
}

void TelaRegistro::estadoEdicao()
{
    m_transicao = true;
    Telas::Abilita(this);
    for (const auto &c : m_campos.todos()) {
        if (c->def().somenteLeitura)
            c->widget()->setEnabled(false);
        else if (c->def().tipo == TipoCampo::Opcoes)
            c->widget()->setEnabled(true);
    }
    if (m_def.edicaoNaGrade)
        m_grade->definirEdicao(true);
    m_fechar->setEnabled(true);
    m_fechar->setText(m_def.textos.cancelar);
    m_transicao = false;
}

void TelaRegistro::mostrarRegistro()
{
    m_campos.mostrar(dados().current());
}

void TelaRegistro::focarPrimeiro()
{
    if (m_def.edicaoNaGrade) {
        m_grade->setFocus();
        return;
    }
    if (!m_def.primeiroCampo.isEmpty()) {
        focar(m_def.primeiroCampo);
        return;
    }
    for (const auto &c : m_campos.todos()) {
        if (c->widget()->isEnabled()) {
            c->widget()->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// ---- handlers --------------------------------------------------------------------------------

void TelaRegistro::FormShow()
{
    estadoNavegacao();
    m_pastaLida = false;
    recarregar();
    if (m_def.aoMostrar)
        m_def.aoMostrar(*this);
    mostrarRegistro();
    m_grade->setFocus();
}

void TelaRegistro::RzBitBtn1Click()
{
    estadoEdicao();
    m_carregando = true;
    dados().append();
    m_fonte->iniciarRegistro();
    m_carregando = false;
    mostrarRegistro();
    if (m_def.aoIncluir)
        m_def.aoIncluir(*this);
    focarPrimeiro();
}

void TelaRegistro::RzBitBtn4Click()
{
    if (dados().isEmpty()) {
        mensageiro().mostrar(m_def.textos.alterarVazio);
        return;
    }
    estadoEdicao();
    dados().edit();
    if (m_def.aoAlterar)
        m_def.aoAlterar(*this);
    focarPrimeiro();
}

bool TelaRegistro::verificar()
{
    for (const auto &v : std::as_const(m_def.m_verificacoes)) {
        if (v.quando && !v.quando(*this))
            continue;
        bool passa;
        if (v.regra) {
            passa = v.regra(*this);
        } else {
            const ControleCampo *c = m_campos.campo(v.campo);
            const auto p = c ? c->preenchimento() : Verificacoes::Preenchimento::Texto;
            passa = Verificacoes::preenchido(p, texto(v.campo));
        }
        if (passa)
            continue;
        if (!v.mensagem.isEmpty())
            mensageiro().mostrar(Telas::caixa(v.icone == Mensagem::Icone::Erro ? u"Erro"_s : u"Atenção"_s,
                                              v.mensagem, v.icone));
        if (!v.campo.isEmpty())
            focar(v.campo);
        return false;
    }
    return true;
}

void TelaRegistro::BtnConfirmaClick()
{
    if (!editando())
        return;
    if (!verificar())
        return;
    if (m_def.antesDeGravar && !m_def.antesDeGravar(*this))
        return;
    DataSet &ds = dados();
    if (m_def.edicaoNaGrade) {
        // Everything typed in the grid goes in one batch.
        const ResultadoGravacao r = m_fonte->gravar();
        if (!r.ok) {
            mostrarErros(r);
            mensageiro().mostrar(m_def.textos.erroGravar);
            return;
        }
    } else {
        ControleCampo *falhou = nullptr;
        try {
            m_campos.gravar(ds, &falhou);
        } catch (const DataSetError &e) {
            aviso(e.message());
            if (falhou)
                falhou->widget()->setFocus();
            return;
        }
        // What was typed, to start typing again if the save fails.
        const bool novo = ds.state() == DataSet::State::Insert;
        const int posicao = ds.position();
        QVariantList valores;
        const RowView atual = ds.current();
        for (int i = 0; i < ds.fieldCount(); ++i)
            valores.append(atual.value(i));
        m_carregando = true;
        const ResultadoGravacao r = m_fonte->gravar();
        if (!r.ok) {
            // Nothing stays pending: the dataset shows what the source holds, and the row is
            // being typed again with the user's values.
            ds.cancelUpdates();
            if (novo) {
                ds.append();
            } else {
                ds.setPosition(posicao);
                ds.edit();
            }
            for (int i = 0; i < ds.fieldCount(); ++i)
                ds.setValue(i, valores[i]);
            m_carregando = false;
            mostrarErros(r);
            mensageiro().mostrar(m_def.textos.erroGravar);
            return;
        }
        m_carregando = false;
    }
    if (!m_def.textos.gravou.texto.isEmpty())
        mensageiro().mostrar(m_def.textos.gravou);
    if (m_def.aposGravar)
        m_def.aposGravar(*this);
    voltarNavegacao();
}

void TelaRegistro::voltarNavegacao()
{
    estadoNavegacao();
    DataSet &ds = dados();
    if (ds.state() != DataSet::State::Browse)
        ds.cancel();
    if (ds.hasChanges())
        ds.cancelUpdates();
    m_ctx.dm.desfazerTransacao();
    if (m_fonte->recarregarAoCancelar())
        recarregar();
    mostrarRegistro();
}

void TelaRegistro::RzBitBtn3Click()
{
    DataSet &ds = dados();
    if (ds.isEmpty()) {
        mensageiro().mostrar(m_def.textos.excluirVazio);
        return;
    }
    if (mensageiro().mostrar(m_def.textos.perguntaExcluir) != Mensagem::Sim)
        return;
    ds.remove();
    const ResultadoGravacao r = m_fonte->gravar();
    if (!r.ok) {
        ds.cancelUpdates();
        mostrarErros(r);
        mensageiro().mostrar(m_def.textos.erroExcluir);
        return;
    }
    if (!m_def.textos.excluiu.texto.isEmpty())
        mensageiro().mostrar(m_def.textos.excluiu);
    if (m_fonte->recarregarAoCancelar())
        recarregar();
}

void TelaRegistro::BtnFecharClick()
{
    if (!editando()) {
        fecharJanela();
        return;
    }
    voltarNavegacao();
    if (m_def.aoCancelar)
        m_def.aoCancelar(*this);
}

void TelaRegistro::mostrarErros(const ResultadoGravacao &r)
{
    // A lock conflict ends the program once the user has read why (Tratar_Erro does it).
    for (const QString &e : r.errosBanco)
        m_ctx.dm.Tratar_Erro(e);
    if (!r.erro.isEmpty())
        mensageiro().mostrar(Telas::caixa(u"Erro"_s, r.erro, Mensagem::Icone::Erro));
}

// ---- entity ----------------------------------------------------------------------------------

QString TelaRegistro::campoEntidade() const
{
    for (const auto &c : std::as_const(m_def.m_campos)) {
        if (c.entidade)
            return c.def.campo;
    }
    return {};
}

void TelaRegistro::DBEdit4Exit()
{
    const QString campoEnt = campoEntidade();
    const QString codigo = texto(campoEnt).trimmed();
    if (codigo.isEmpty())
        return;
    bool numero = false;
    const int empresa = codigo.toInt(&numero);
    if (numero) {
        QSqlQuery q(m_ctx.dm.Conexao());
        q.setForwardOnly(true);
        q.prepare(u"select empresa,nome from TABEMPRESA where empresa = ?"_s);
        q.addBindValue(empresa);
        if (q.exec() && q.next())
            return;
        // A lookup that failed is not an unknown entity: the database's reason, no list.
        if (q.lastError().isValid()) {
            m_ctx.dm.Tratar_Erro(q.lastError().text());
            return;
        }
    }
    locempresaClick();
}

void TelaRegistro::locempresaClick()
{
    const QString campoEnt = campoEntidade();
    {
        TFrmLocEmpresa loc(m_ctx.dm, this);
        if (loc.exec() == QDialog::Accepted && !loc.empresa().isEmpty())
            definirValor(campoEnt, loc.empresa());
    }
    QWidget *w = controle(campoEnt);
    if (w && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

// ---- helpers for the screens ----------------------------------------------------------------

QWidget *TelaRegistro::controle(const QString &nome) const
{
    const ControleCampo *c = m_campos.campo(nome);
    return c ? c->widget() : nullptr;
}

QStringList TelaRegistro::camposDeclarados() const
{
    QStringList r;
    for (const auto &c : m_def.m_campos)
        r << c.def.campo;
    return r;
}

QString TelaRegistro::texto(const QString &nome) const
{
    if (const ControleCampo *c = m_campos.campo(nome))
        return c->texto();
    const RowView r = dados().current();
    return r.isValid() && dados().fieldIndex(nome) >= 0 ? r.asString(nome) : QString();
}

void TelaRegistro::definirValor(const QString &nome, const QString &valor)
{
    if (ControleCampo *c = m_campos.campo(nome))
        c->definirTexto(valor);
    DataSet &ds = dados();
    if (ds.fieldIndex(nome) < 0)
        return;
    if (ds.state() == DataSet::State::Browse) {
        if (ds.isEmpty())
            return;
        ds.edit();
    }
    try {
        ds.setString(nome, valor);
    } catch (const DataSetError &) {
        // The control shows it; "Confirmar" reports a value the field cannot take.
    }
    if (m_def.edicaoNaGrade)
        m_modelo->definirEdicao(m_modelo->edicao());
}

void TelaRegistro::habilitarCampo(const QString &nome, bool habilitado)
{
    if (QWidget *w = controle(nome)) {
        w->setEnabled(habilitado);
        Telas::pintar(w, habilitado ? palette().color(QPalette::Base) : Telas::kCinza);
    }
    const QString botaoConsulta = [&] {
        for (const auto &c : std::as_const(m_def.m_campos)) {
            if (c.def.campo.compare(nome, Qt::CaseInsensitive) == 0 && c.consulta)
                return c.nomeConsulta.isEmpty() ? u"Loc"_s + c.def.campo : c.nomeConsulta;
        }
        return QString();
    }();
    if (!botaoConsulta.isEmpty()) {
        if (auto *b = findChild<QToolButton *>(botaoConsulta))
            b->setEnabled(habilitado);
    }
}

void TelaRegistro::focar(const QString &nome)
{
    if (QWidget *w = controle(nome); w && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

void TelaRegistro::definirItens(const QString &nome, const QStringList &itens, const QStringList &valores)
{
    if (ControleCampo *c = m_campos.campo(nome)) {
        c->definirItens(itens, valores);
        if (!editando())
            c->mostrar(dados().current());
    }
}

void TelaRegistro::recarregarCom(const std::function<bool()> &mudanca)
{
    m_carregando = true;
    m_modelo->recarregar([&] { mudanca(); });
    m_carregando = false;
    m_campos.ajustar(dados());
    m_grade->ajustarColunas();
    if (!editando())
        mostrarRegistro();
}

bool TelaRegistro::recarregar()
{
    QString erro;
    bool ok = true;
    recarregarCom([&] {
        ok = m_fonte->recarregar(&erro);
        return ok;
    });
    if (!ok && !erro.isEmpty())
        m_ctx.dm.Tratar_Erro(erro);
    return ok;
}

bool TelaRegistro::aviso(const QString &texto, Mensagem::Icone icone)
{
    mensageiro().mostrar(
        Telas::caixa(icone == Mensagem::Icone::Erro ? u"Erro"_s : u"Atenção"_s, texto, icone));
    return false;
}

QString TelaRegistro::pastaTribunal()
{
    if (!m_pastaLida) {
        m_pasta = m_ctx.VerSeTemProgAplic();
        m_pastaLida = true;
    }
    return m_pasta;
}

// ---- events ----------------------------------------------------------------------------------

void TelaRegistro::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TelaRegistro::closeEvent(QCloseEvent *e)
{
    // Closing while typing discards the row: nothing stays pending.
    if (editando())
        voltarNavegacao();
    // Inside the main window's frame there is no dialog result to give: the frame closes.
    if (qobject_cast<QMdiSubWindow *>(parentWidget())) {
        e->accept();
        return;
    }
    QDialog::closeEvent(e);
}

void TelaRegistro::reject()
{
    if (editando()) {
        BtnFecharClick();
        return;
    }
    fecharJanela();
}

void TelaRegistro::fecharJanela()
{
    // As a working window of the main window the frame around the screen closes with it.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        sub->close();
        return;
    }
    QDialog::reject();
}

void TelaRegistro::campoSaiu(const QString &nome)
{
    for (const auto &c : std::as_const(m_def.m_campos)) {
        if (c.def.campo.compare(nome, Qt::CaseInsensitive) != 0)
            continue;
        for (const AcaoTela &acao : c.aoSair) {
            if (!editando())
                return;
            acao(*this);
        }
        return;
    }
}

bool TelaRegistro::eventFilter(QObject *o, QEvent *e)
{
    auto *w = qobject_cast<QWidget *>(o);
    if (!w)
        return QDialog::eventFilter(o, e);
    // A radio button belongs to its group's field.
    QWidget *controleCampo = w;
    if (Telas::campo(w).isEmpty() && w->parentWidget() && !Telas::campo(w->parentWidget()).isEmpty())
        controleCampo = w->parentWidget();
    if (e->type() == QEvent::KeyPress && !qobject_cast<QPlainTextEdit *>(w)) {
        const int tecla = static_cast<QKeyEvent *>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
        if (tecla == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    } else if (e->type() == QEvent::FocusOut) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(e)->reason();
        const bool saiu = motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason ||
                          motivo == Qt::MouseFocusReason || motivo == Qt::ShortcutFocusReason ||
                          motivo == Qt::OtherFocusReason;
        if (saiu && editando() && !m_transicao && !m_saindo) {
            m_saindo = true;
            campoSaiu(Telas::campo(controleCampo));
            m_saindo = false;
        }
    }
    return QDialog::eventFilter(o, e);
}
