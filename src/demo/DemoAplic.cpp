/*
 * Writes one XML file, JUSTIFICATIVA_NAO_ENVIO_DOC.XML, into every group folder of an output root.
 * Each file holds a single justification row. The layout is looked up once. Then, for each group,
 * the folder is created, a fresh data set is built from the layout, one row is filled and posted,
 * and the set is saved. The first failure ends the loop and its message is returned, so the groups
 * handled before it keep their files.
 */
#include "demo/DemoAplic.h"

#include "aplic/Grupos.h"
#include "aplic/Layouts.h"
#include "platform/DataPacketWriter.h"
#include "platform/DataSet.h"
#include "shell/TrataErros.h"

#include <QDir>

namespace DemoAplic {

QString criarJustificativas(const QString &pastaSaida)
{
    const Layouts::Layout *layout = Layouts::porArquivo(QStringLiteral("JUSTIFICATIVA_NAO_ENVIO_DOC"));
    if (!layout)
        return QStringLiteral("Layout desconhecido: JUSTIFICATIVA_NAO_ENVIO_DOC");
    // Without the trailing slash, each group's folder would be joined onto the root's last name
    // instead of nested beneath it.
    QString raiz = pastaSaida;
    if (!raiz.endsWith(u'/'))
        raiz += u'/';
    for (const Grupos::Info &g : Grupos::todos()) {
        const QString pasta = raiz + TrataErros::CaminhoNativo(QString(g.pasta));
        if (!QDir().mkpath(pasta))
            return QStringLiteral("Não é possível criar o diretório: ") + pasta;
        DataSet ds = Layouts::criarDataSet(*layout);
        ds.append();
        ds.setString(u"JNEDOC_NomeArqPDF", QStringLiteral("RELATORIO_GESTAO_FISCAL.PDF"));
        ds.setInteger(u"JNEDOC_CodigoJustificativa", 1);
        ds.setString(u"JNEDOC_DescJustificativa",
                     QStringLiteral("Arquivo PDF com mais de 50 MB, disponível no portal da transparência"));
        ds.setString(u"CG_Identificacao", QStringLiteral("52998224725"));
        ds.setString(u"JNEDOC_PaginaInternet",
                     QStringLiteral("http://www.saojosedopiquiri.mt.gov.br/transparencia"));
        ds.post();
        QString erro;
        if (!DataPacketWriter::save(ds, pasta + QStringLiteral("JUSTIFICATIVA_NAO_ENVIO_DOC.XML"), &erro))
            return erro;
    }
    return {};
}

} // namespace DemoAplic
