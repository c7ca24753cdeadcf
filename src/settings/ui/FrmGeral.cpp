#include "settings/ui/FrmGeral.h"

#include "shell/BaseDados.h"
#include "shell/Principal.h"
#include "shell/ui/Telas.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

struct Escolha
{
    const char16_t *titulo;
    const char *coluna;
    const char16_t *itens[2];
    const char16_t *letras[2];
};

constexpr Escolha kEscolhas[3] = {
    {u"Nível de Detalhamento aprovado:",
     "TCEMT_NIVELDETALHA",
     {u"01 - Modalidade de Aplicação", u"02 - Elemento de Despesa"},
     {u"M", u"E"}},
    {u"Enviar como Conta Bancária",
     "TCEMT_CONTA",
     {u"01 - Conta Reduzida (Padrão)", u"02 - Conta Completa"},
     {u"R", u"C"}},
    {u"Enviar Número da Licitação",
     "TCEMT_NUMLIC",
     {u"01 - Seqüêncial (Padrão)", u"02 - Por Modalidade"},
     {u"S", u"M"}},
};

} // namespace

QString TFrmGeral::letra(int grupo, int item)
{
    return QString::fromUtf16(kEscolhas[grupo].letras[item]);
}

TFrmGeral::TFrmGeral(const ContextoTelas &ctx, QWidget *pai) : QDialog(pai), m_ctx(ctx)
{
    setObjectName(u"FrmGeral"_s);
    setWindowTitle(u"Configurações"_s);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 8);
    l->addWidget(Telas::criarFaixaTitulo(u"Configurações"_s, this));

    auto *corpo = new QVBoxLayout;
    corpo->setContentsMargins(12, 4, 12, 4);
    corpo->addWidget(new QLabel(u"Selecione a Pasta onde esta instalado o Sistema Aplic(TCE MT)"_s, this));
    auto *linha = new QHBoxLayout;
    m_local = new QLineEdit(this);
    m_local->setObjectName(u"EdtLocal"_s);
    m_local->setReadOnly(true);
    auto *sb = new QToolButton(this);
    sb->setObjectName(u"Sb"_s);
    sb->setText(u"..."_s);
    connect(sb, &QToolButton::clicked, this, &TFrmGeral::SbClick);
    linha->addWidget(m_local, 1);
    linha->addWidget(sb);
    corpo->addLayout(linha);
    corpo->addWidget(new QLabel(u"Exemplo = \"C:\\APLIC_XML\\\""_s, this));

    for (int g = 0; g < 3; ++g) {
        auto *caixa = new QGroupBox(QString::fromUtf16(kEscolhas[g].titulo), this);
        caixa->setObjectName(QString::fromLatin1(kEscolhas[g].coluna));
        auto *h = new QHBoxLayout(caixa);
        m_grupos[g] = new QButtonGroup(caixa);
        for (int i = 0; i < 2; ++i) {
            auto *r = new QRadioButton(QString::fromUtf16(kEscolhas[g].itens[i]), caixa);
            m_grupos[g]->addButton(r, i);
            h->addWidget(r);
        }
        h->addStretch(1);
        corpo->addWidget(caixa);
    }
    l->addLayout(corpo);

    auto *botoes = new QHBoxLayout;
    botoes->setContentsMargins(12, 0, 12, 0);
    botoes->addStretch(1);
    auto *confirmar = new QPushButton(u"Confirmar"_s, this);
    confirmar->setObjectName(u"BtnConfirma"_s);
    confirmar->setAutoDefault(false);
    auto *fechar = new QPushButton(u"Fechar"_s, this);
    fechar->setObjectName(u"BtnFechar"_s);
    fechar->setAutoDefault(false);
    connect(confirmar, &QPushButton::clicked, this, &TFrmGeral::BtnConfirmaClick);
    connect(fechar, &QPushButton::clicked, this, &TFrmGeral::BtnFecharClick);
    botoes->addWidget(confirmar);
    botoes->addWidget(fechar);
    l->addLayout(botoes);
    resize(560, sizeHint().height());
}

void TFrmGeral::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TFrmGeral::FormShow()
{
    m_local->setText(Principal::localAplic());
    Cliente c;
    try {
        c = m_ctx.dm.lerCliente();
    } catch (const std::exception &e) {
        m_ctx.dm.Tratar_Erro(QString::fromUtf8(e.what()));
    }
    const QString valores[3] = {c.tcemtNivelDetalha, c.tcemtConta, c.tcemtNumLic};
    for (int g = 0; g < 3; ++g) {
        // A letter that matches no item leaves the group without selection.
        m_grupos[g]->setExclusive(false);
        for (int i = 0; i < 2; ++i)
            m_grupos[g]->button(i)->setChecked(valores[g] == letra(g, i));
        m_grupos[g]->setExclusive(true);
    }
}

void TFrmGeral::SbClick()
{
    const QString pasta = QFileDialog::getExistingDirectory(this, u"Local do Sistema Aplic"_s);
    if (!pasta.isEmpty())
        m_local->setText(QDir::toNativeSeparators(pasta) + u'\\');
}

bool TFrmGeral::BtnConfirmaClick()
{
    Mensageiro &msg = m_ctx.mensageiro;
    TDM &dm = m_ctx.dm;
    QStringList sets;
    QVariantList valores;
    for (int g = 0; g < 3; ++g) {
        const int i = m_grupos[g]->checkedId();
        if (i < 0)
            continue; // no choice: the column stays as it is
        sets.append(QString::fromLatin1(kEscolhas[g].coluna) + u" = ?"_s);
        valores.append(letra(g, i));
    }

    // The columns and the file go together: the transaction is committed only after the file
    // is in place, and rolled back when anything fails.
    GravacaoTD td(dm);
    QString erroBanco;
    if (!td.valida()) {
        erroBanco = dm.Conexao().lastError().text();
    } else if (!sets.isEmpty()) {
        QSqlQuery q(dm.Conexao());
        bool ok = q.prepare(u"UPDATE CADCLI SET "_s + sets.join(u", "_s));
        for (qsizetype i = 0; ok && i < valores.size(); ++i)
            q.bindValue(int(i), valores[i]);
        ok = ok && q.exec();
        if (!ok)
            erroBanco = q.lastError().text();
        else if (q.numRowsAffected() != 1)
            erroBanco = u"A tabela CADCLI deveria ter um registro e tem %1."_s.arg(q.numRowsAffected());
    }
    if (!erroBanco.isEmpty()) {
        td.concluir(1);
        if (dm.Tratar_Erro(erroBanco))
            return false; // a lock conflict: the program is ending
        msg.mostrar(Telas::caixa(u"Erro"_s, u"Erro ao gravar as configurações: nada foi alterado."_s,
                                 Mensagem::Icone::Erro));
        return false;
    }
    QString erroArquivo;
    if (!Principal::gravarParamTcemt(m_local->text(), &erroArquivo)) {
        td.concluir(1);
        msg.mostrar(
            Telas::caixa(u"Erro"_s,
                         u"Não foi possível gravar o arquivo PARAM_TCEMT.XML: as configurações anteriores "
                         u"foram mantidas.\r"_s +
                             erroArquivo,
                         Mensagem::Icone::Erro));
        return false;
    }
    if (!td.concluir(0)) {
        if (dm.Tratar_Erro(dm.Conexao().lastError().text()))
            return false; // a lock conflict: the program is ending
        msg.mostrar(Telas::caixa(u"Erro"_s,
                                 u"Erro ao gravar as configurações no banco de dados; o local do Aplic foi "
                                 u"gravado."_s,
                                 Mensagem::Icone::Erro));
        return false;
    }
    msg.mostrar(
        Telas::caixa(u"Informação"_s, u"Alteração efetuada com Sucesso!!!"_s, Mensagem::Icone::Informacao));
    return true;
}
