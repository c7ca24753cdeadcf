#include "manual/ui/FrmLocInterno.h"

#include "shell/BaseDados.h"
#include "shell/TabelasTribunal.h"
#include "shell/TrataErros.h"
#include "shell/ui/TelaRegistro.h"

#include <QLabel>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFrmLocInterno::TFrmLocInterno(const QString &pastaNativa, const QString &tabela, const QString &titulo,
                               QString *erro, QWidget *pai)
    : JanelaConsulta(u"Pesquisa Tabela Interna do TCE"_s, {}, pai)
{
    setObjectName(u"FrmLocInterno"_s);
    m_titulo = new QLabel(titulo, this);
    m_titulo->setObjectName(u"LTitulo"_s);
    m_titulo->setContentsMargins(8, 0, 8, 0);
    m_titulo->setStyleSheet(u"font-weight: bold;"_s);
    if (auto *l = qobject_cast<QVBoxLayout *>(layout()))
        l->insertWidget(1, m_titulo);
    if (TabelasTribunal::carregar(pastaNativa, tabela, dados(), erro))
        atualizar();
    resize(720, 420);
}

namespace Consultas {

bool achou(TelaRegistro &tela, const QString &sql, const QVariantList &valores)
{
    QSqlQuery q(tela.dm().Conexao());
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    for (const QVariant &v : valores)
        q.addBindValue(v);
    ok = ok && q.exec();
    if (!ok) {
        tela.dm().Tratar_Erro(q.lastError().text());
        return true;
    }
    return q.next();
}

bool achouNoTribunal(TelaRegistro &tela, const QString &tabela, const QString &chave, const QString &codigo)
{
    const QString pasta = tela.pastaTribunal();
    if (pasta.isEmpty())
        return true; // the main window has warned
    TabelaTribunal t;
    QString erro;
    if (!t.carregar(TrataErros::CaminhoNativo(pasta), tabela, &erro)) {
        tela.aviso(erro, Mensagem::Icone::Erro);
        return true;
    }
    return t.contem(chave, codigo);
}

void consultarTribunal(TelaRegistro &tela, const QString &campo, const QString &tabela, const QString &chave,
                       const QString &titulo)
{
    const QString pasta = tela.pastaTribunal();
    if (!pasta.isEmpty()) {
        QString erro;
        TFrmLocInterno loc(TrataErros::CaminhoNativo(pasta), tabela, titulo, &erro, &tela);
        if (!erro.isEmpty())
            tela.aviso(erro, Mensagem::Icone::Erro);
        else if (loc.exec() == QDialog::Accepted && !loc.valor(chave).isEmpty())
            tela.definirValor(campo, loc.valor(chave));
    }
    tela.focar(campo);
}

void verificarTribunal(TelaRegistro &tela, const QString &campo, const QString &tabela, const QString &chave,
                       const QString &titulo)
{
    const QString codigo = tela.texto(campo);
    if (codigo.trimmed().isEmpty())
        return;
    if (!achouNoTribunal(tela, tabela, chave, codigo))
        consultarTribunal(tela, campo, tabela, chave, titulo);
}

QString literalLike(const QString &texto)
{
    QString r;
    for (const QChar c : texto) {
        if (c == u'\\' || c == u'%' || c == u'_')
            r += u'\\';
        r += c;
    }
    return r;
}

} // namespace Consultas
