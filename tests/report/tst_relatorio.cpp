#include "report/Documento.h"
#include "report/FonteDados.h"
#include "report/Relatorio.h"
#include "report/Tipografia.h"
#include "support/Pdf.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace rel;

namespace {

const QDateTime kMomento(QDate(2013, 3, 5), QTime(14, 30, 0));

// Sixty rows in two entities and three (entity, type) groups, already in group order.
FonteLista linhasDeDuasEntidades()
{
    FonteLista fonte({QStringLiteral("ENTIDADE"), QStringLiteral("TIPO"), QStringLiteral("DESCRICAO"),
                      QStringLiteral("VALOR")});
    for (int i = 1; i <= 20; ++i)
        fonte.adicionarLinha({QStringLiteral("PREFEITURA"), QStringLiteral("PESSOAL"),
                              QStringLiteral("Folha %1").arg(i), QStringLiteral("1234.50")});
    for (int i = 1; i <= 15; ++i)
        fonte.adicionarLinha({QStringLiteral("PREFEITURA"), QStringLiteral("MATERIAL"),
                              QStringLiteral("Material %1").arg(i), QStringLiteral("0.10")});
    for (int i = 1; i <= 25; ++i)
        fonte.adicionarLinha({QStringLiteral("CAMARA"), QStringLiteral("PESSOAL"),
                              QStringLiteral("Subsidio %1").arg(i), QStringLiteral("-20.00")});
    return fonte;
}

// A report in the annexes' shape: header with logo, title, two groups with sums, page sums and
// page numbers in the footer, grand total and the print date in the summary.
Relatorio relatorioAgrupado()
{
    Relatorio r;
    r.tituloDocumento = QStringLiteral("Relatório de teste");
    r.pagina.margens = QMarginsF(10, 10, 10, 10);
    r.definirMomentoImpressao(kMomento);

    Banda &titulo = r.titulo();
    titulo.altura = 10;
    titulo.rotulo({0, 0, 190, 8}, QStringLiteral("RELATÓRIO DE TESTE"), QStringLiteral("Titulo"))
        .fonte.tamanho = 14;

    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    Banda &cab = r.cabecalho();
    cab.altura = 16;
    cab.imagem({0, 0, 14, 14}, logo, QStringLiteral("Logo"));
    cab.rotulo({16, 0, 100, 6}, QStringLiteral("ANEXO IV")).fonte.negrito = true;
    cab.campoDe({16, 6, 150, 5}, QStringLiteral("Cabecalho"), QStringLiteral("NOME_ENTIDADE"));
    cab.rotulo({120, 0, 70, 6}, QStringLiteral("Mês/Ano: 03/2013"), QStringLiteral("MesAno"));
    cab.linhaHorizontal(0, 15.5, 190);
    r.definirDados(QStringLiteral("Cabecalho"),
                   {{QStringLiteral("NOME_ENTIDADE"), QStringLiteral("MUNICIPIO MODELO")}});

    Grupo &ent = r.adicionarGrupo(QStringLiteral("Entidade"), QStringLiteral("ENTIDADE"));
    ent.cabecalho.altura = 7;
    ent.cabecalho.campo({0, 0, 120, 6}, QStringLiteral("ENTIDADE")).modelo = QStringLiteral("Entidade: %1");
    ent.rodape.altura = 7;
    ent.rodape.soma({0, 0, 190, 6}, QStringLiteral("VALOR"), Reinicio::Grupo).modelo =
        QStringLiteral("Total da entidade: %1");

    Grupo &tipo = r.adicionarGrupo(QStringLiteral("Tipo"), QStringLiteral("TIPO"));
    tipo.cabecalho.altura = 6;
    tipo.cabecalho.campo({5, 0, 120, 6}, QStringLiteral("TIPO")).modelo = QStringLiteral("Tipo: %1");
    tipo.rodape.altura = 6;
    tipo.rodape.soma({0, 0, 190, 6}, QStringLiteral("VALOR"), Reinicio::Grupo).modelo =
        QStringLiteral("Total do tipo: %1");

    Banda &det = r.detalhe();
    det.altura = 6;
    det.calculado({0, 0, 15, 6},
                  [](const Contexto &c) { return QVariant(QStringLiteral("#%1").arg(c.linha())); });
    det.campo({15, 0, 100, 6}, QStringLiteral("descricao")); // field names are matched without case
    det.campo({140, 0, 50, 6}, QStringLiteral("VALOR"), kFormatoValor.toString()).alinhamento =
        Alinhamento::Direita;

    Banda &sum = r.sumario();
    sum.altura = 20;
    sum.soma({0, 0, 190, 6}, QStringLiteral("VALOR"), Reinicio::Geral).modelo =
        QStringLiteral("TOTAL GERAL: %1");
    sum.contagem({0, 6, 190, 6}, Reinicio::Geral).modelo = QStringLiteral("Registros: %1");
    sum.sistema({0, 12, 190, 6}, VariavelSistema::DataExtenso).modelo = QStringLiteral("Cuiabá, %1");

    Banda &rod = r.rodape();
    rod.altura = 6;
    rod.soma({0, 0, 80, 6}, QStringLiteral("VALOR"), Reinicio::Pagina).modelo = QStringLiteral("SOMA: %1");
    rod.sistema({80, 0, 60, 6}, VariavelSistema::DataHora).modelo = QStringLiteral("Impresso em %1");
    rod.sistema({140, 0, 50, 6}, VariavelSistema::Pagina, QStringLiteral("Página %1 de %2"));
    return r;
}

Decimal lerValorBrasileiro(QString texto)
{
    texto.remove(u'.');
    texto.replace(u',', u'.');
    return Decimal::deTexto(texto).value_or(Decimal(999999, 0));
}

int ocorrencias(const QString &texto, const QString &trecho)
{
    return int(texto.count(trecho));
}

// Signatures side by side at the foot, as every annex ends.
Relatorio relatorioComAssinaturas()
{
    Relatorio r;
    r.definirMomentoImpressao(kMomento);
    r.detalhe().altura = 6;
    r.detalhe().campo({0, 0, 100, 6}, QStringLiteral("NOME"));
    Banda &s = r.sumario();
    s.altura = 20;
    s.noRodape = true;
    const QStringList lados{QStringLiteral("ESQ"), QStringLiteral("CEN"), QStringLiteral("DIR")};
    const QStringList sufixos{QStringLiteral("ESQUERDA"), QStringLiteral("CENTRO"),
                              QStringLiteral("DIREITA")};
    for (int i = 0; i < 3; ++i) {
        Elemento &reg = s.regiao({i * 65.0, 0, 60, 18}, QStringLiteral("ppRegion") + lados[i]);
        reg.linhaHorizontal(2, 5, 56);
        const QString dados = QStringLiteral("Assinatura");
        reg.campoDe({0, 6, 60, 4}, dados, QStringLiteral("NOME_") + sufixos[i]).alinhamento =
            Alinhamento::Centro;
        reg.campoDe({0, 10, 60, 4}, dados, QStringLiteral("CARGO_") + sufixos[i]).alinhamento =
            Alinhamento::Centro;
        Elemento &cpf = reg.campoDe({0, 14, 60, 4}, dados, QStringLiteral("CPF_") + sufixos[i]);
        cpf.modelo = QStringLiteral("CPF: %1");
        cpf.alinhamento = Alinhamento::Centro;
    }
    r.definirDados(QStringLiteral("Assinatura"),
                   {{QStringLiteral("NOME_ESQUERDA"), QStringLiteral("ANA PREFEITA")},
                    {QStringLiteral("CARGO_ESQUERDA"), QStringLiteral("PREFEITA")},
                    {QStringLiteral("CPF_ESQUERDA"), QStringLiteral("111.111.111-11")},
                    {QStringLiteral("NOME_CENTRO"), QStringLiteral("BRUNO CONTADOR")},
                    {QStringLiteral("CARGO_CENTRO"), QStringLiteral("CONTADOR")},
                    {QStringLiteral("CPF_CENTRO"), QStringLiteral("222.222.222-22")},
                    {QStringLiteral("NOME_DIREITA"), QStringLiteral("CARLA TESOUREIRA")},
                    {QStringLiteral("CARGO_DIREITA"), QStringLiteral("TESOUREIRA")},
                    {QStringLiteral("CPF_DIREITA"), QStringLiteral("333.333.333-33")}});
    return r;
}

const char *const kTextoLongo =
    "Nesta data, em cumprimento as exigencias contidas na Resolucao do Tribunal de Contas, o abaixo "
    "assinado procedeu a verificacao do saldo de Caixa da presente instituicao, tendo encontrado em "
    "moeda corrente a importancia indicada, conferindo as conciliacoes bancarias e o balancete.";

} // namespace

class TstRelatorio : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void doisGruposEmVariasPaginas()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("grupos.pdf"));
        Relatorio r = relatorioAgrupado();
        FonteLista fonte = linhasDeDuasEntidades();
        const Documento doc = r.montar(&fonte);
        QString erro;
        QVERIFY2(doc.gravarPdf(arquivo, &erro), qPrintable(erro));

        const int n = pdf::paginas(arquivo);
        QVERIFY(n >= 2);
        QCOMPARE(n, doc.quantidadePaginas());
        const QString texto = pdf::texto(arquivo);

        QCOMPARE(ocorrencias(texto, QStringLiteral("RELATÓRIO DE TESTE")), 1);
        QVERIFY(pdf::texto(arquivo, 1).contains(QStringLiteral("RELATÓRIO DE TESTE")));
        QCOMPARE(ocorrencias(texto, QStringLiteral("ANEXO IV")), n);
        QCOMPARE(ocorrencias(texto, QStringLiteral("MUNICIPIO MODELO")), n);

        QCOMPARE(ocorrencias(texto, QStringLiteral("Entidade: PREFEITURA")), 1);
        QCOMPARE(ocorrencias(texto, QStringLiteral("Entidade: CAMARA")), 1);
        QCOMPARE(ocorrencias(texto, QStringLiteral("Tipo: PESSOAL")), 2);
        QCOMPARE(ocorrencias(texto, QStringLiteral("Tipo: MATERIAL")), 1);

        QCOMPARE(ocorrencias(texto, QStringLiteral("1.234,50")), 20);
        QCOMPARE(ocorrencias(texto, QStringLiteral("-20,00")), 25);
        QVERIFY(texto.contains(QStringLiteral("Folha 1 ")));
        QVERIFY(texto.contains(QStringLiteral("Subsidio 25")));
        QVERIFY(texto.contains(QStringLiteral("#60")));

        QVERIFY(texto.contains(QStringLiteral("Total do tipo: 24.690,00")));
        QVERIFY(texto.contains(QStringLiteral("Total do tipo: 1,50")));
        QVERIFY(texto.contains(QStringLiteral("Total do tipo: -500,00")));
        QVERIFY(texto.contains(QStringLiteral("Total da entidade: 24.691,50")));
        QVERIFY(texto.contains(QStringLiteral("Total da entidade: -500,00")));
        QVERIFY(texto.contains(QStringLiteral("TOTAL GERAL: 24.191,50")));
        QVERIFY(texto.contains(QStringLiteral("Registros: 60")));
        QVERIFY(texto.contains(QStringLiteral("Cuiabá, 5 de março de 2013.")));
        QVERIFY(texto.contains(QStringLiteral("Impresso em 05/03/2013 14:30:00")));

        // Page numbers with the final count, and page sums that start again on every page.
        Decimal somaDasPaginas;
        const QRegularExpression soma(QStringLiteral("SOMA: (-?[\\d.]+,\\d\\d)"));
        for (int p = 1; p <= n; ++p) {
            const QString pagina = pdf::texto(arquivo, p);
            QVERIFY2(pagina.contains(QStringLiteral("Página %1 de %2").arg(p).arg(n)), qPrintable(pagina));
            const auto m = soma.match(pagina);
            QVERIFY(m.hasMatch());
            somaDasPaginas += lerValorBrasileiro(m.captured(1));
        }
        QCOMPARE(somaDasPaginas.texto(), QStringLiteral("24191.50"));
        // The first page's sum is that of the rows printed on it, not a running total.
        const QString primeira = pdf::texto(arquivo, 1);
        const int folhas = ocorrencias(primeira, QStringLiteral("1.234,50"));
        const int materiais = ocorrencias(primeira, QStringLiteral(" 0,10"));
        QCOMPARE(folhas, 20);
        QVERIFY(materiais > 0);
        const Decimal esperada(123450 * folhas + 10 * materiais, 2);
        QVERIFY2(primeira.contains(QStringLiteral("SOMA: ") + formatarNumero(esperada, kFormatoValor)),
                 qPrintable(primeira.right(300)));
        // The logo is embedded once per page.
        QProcess imagens;
        imagens.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), arquivo});
        QVERIFY(imagens.waitForFinished(60000));
        const QStringList linhas =
            QString::fromUtf8(imagens.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(linhas.size() - 2, n); // two heading lines
    }

    void gruposEmPaginasProprias()
    {
        Relatorio r = relatorioAgrupado();
        r.grupo(QStringLiteral("Entidade"))->novaPagina = true;
        r.definirVisivel(QStringLiteral("Titulo"), false);
        FonteLista fonte({QStringLiteral("ENTIDADE"), QStringLiteral("TIPO"), QStringLiteral("VALOR")},
                         {{QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("1.00")},
                          {QStringLiteral("B"), QStringLiteral("X"), QStringLiteral("2.00")},
                          {QStringLiteral("C"), QStringLiteral("Y"), QStringLiteral("3.00")}});
        const Documento doc = r.montar(&fonte);
        QCOMPARE(doc.quantidadePaginas(), 3);
        QVERIFY(doc.paginas[1].texto().contains(QStringLiteral("Entidade: B")));
        QVERIFY(!doc.paginas[1].texto().contains(QStringLiteral("Entidade: A")));
        QVERIFY(doc.paginas[2].texto().contains(QStringLiteral("Página 3 de 3")));
        QVERIFY(doc.paginas[2].texto().contains(QStringLiteral("TOTAL GERAL: 6,00")));
        QVERIFY(!doc.paginas[0].texto().contains(QStringLiteral("RELATÓRIO DE TESTE")));
    }

    void cabecalhoDeGrupoNaoFicaSozinho()
    {
        // Fill page one so that a group header would fit at its foot but its first row would not.
        Relatorio r;
        r.pagina.margens = QMarginsF(10, 10, 10, 10);
        r.detalhe().altura = 10;
        r.detalhe().campo({0, 0, 100, 10}, QStringLiteral("NOME"));
        Grupo &g = r.adicionarGrupo(QStringLiteral("G"), QStringLiteral("G"));
        g.cabecalho.altura = 5;
        g.cabecalho.campo({0, 0, 100, 5}, QStringLiteral("G")).modelo = QStringLiteral("Grupo %1");
        FonteLista fonte({QStringLiteral("G"), QStringLiteral("NOME")});
        // 277 mm of body: header 5 + 26 rows = 265, then the second header needs 5 + 10 > 12 left.
        for (int i = 0; i < 26; ++i)
            fonte.adicionarLinha({QStringLiteral("1"), QStringLiteral("linha %1").arg(i)});
        fonte.adicionarLinha({QStringLiteral("2"), QStringLiteral("segunda")});
        Documento doc = r.montar(&fonte);
        QCOMPARE(doc.quantidadePaginas(), 2);
        QVERIFY(doc.paginas[1].texto().startsWith(QStringLiteral("Grupo 2")));

        g.manterComDetalhe = false;
        fonte.reiniciar();
        doc = r.montar(&fonte);
        QCOMPARE(doc.quantidadePaginas(), 2);
        QVERIFY(doc.paginas[0].texto().endsWith(QStringLiteral("Grupo 2")));
    }

    void regiaoOcultaNaoImprime()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("assinaturas.pdf"));
        Relatorio r = relatorioComAssinaturas();
        QVERIFY(r.definirVisivel(QStringLiteral("ppRegionCEN"), false));
        QVERIFY(!r.definirVisivel(QStringLiteral("ppRegionXYZ"), false));
        FonteLista fonte({QStringLiteral("NOME")}, {{QStringLiteral("UMA LINHA")}});
        QString erro;
        QVERIFY2(r.gerarPdf(&fonte, arquivo, &erro), qPrintable(erro));
        const QString texto = pdf::texto(arquivo);
        QVERIFY(texto.contains(QStringLiteral("ANA PREFEITA")));
        QVERIFY(texto.contains(QStringLiteral("CPF: 333.333.333-33")));
        QVERIFY(texto.contains(QStringLiteral("TESOUREIRA")));
        QVERIFY(!texto.contains(QStringLiteral("BRUNO CONTADOR")));
        QVERIFY(!texto.contains(QStringLiteral("222.222.222-22")));

        // At the foot of the page: the signatures sit below the middle of the sheet.
        fonte.reiniciar();
        const Documento doc = r.montar(&fonte);
        for (const ItemPagina &item : doc.paginas[0].itens) {
            if (item.textoCompleto() == u"ANA PREFEITA")
                QVERIFY(item.area.top() > 250.0);
        }
    }

    void relatorioSemLinhas()
    {
        Relatorio r = relatorioAgrupado();
        FonteLista vazia({QStringLiteral("ENTIDADE"), QStringLiteral("TIPO"), QStringLiteral("VALOR")});
        const Documento doc = r.montar(&vazia);
        QCOMPARE(doc.quantidadePaginas(), 1);
        const QString texto = doc.paginas[0].texto();
        QVERIFY(texto.contains(QStringLiteral("ANEXO IV")));
        QVERIFY(texto.contains(QStringLiteral("TOTAL GERAL: 0,00")));
        QVERIFY(texto.contains(QStringLiteral("Página 1 de 1")));
        QVERIFY(!texto.contains(QStringLiteral("Entidade:")));
        QVERIFY(r.montar(nullptr).paginas[0].texto().contains(QStringLiteral("Registros: 0")));
    }

    void textoEsticadoQuebraLinhas()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("memo.pdf"));
        Relatorio r;
        Banda &det = r.detalhe();
        det.altura = 6;
        det.esticar = true;
        Elemento &memo = det.campo({0, 0, 60, 6}, QStringLiteral("MOTIVO"), {}, QStringLiteral("Motivo"));
        memo.multilinha = true;
        memo.esticar = true;
        det.campo({70, 0, 30, 6}, QStringLiteral("ITEM"));
        det.rotulo({0, 6, 60, 5}, QStringLiteral("abaixo do memo"));
        det.linhaVertical(65, 0, 6).esticarComBanda = true;
        FonteLista fonte({QStringLiteral("ITEM"), QStringLiteral("MOTIVO")},
                         {{QStringLiteral("item-1"), QString::fromLatin1(kTextoLongo)},
                          {QStringLiteral("item-2"), QStringLiteral("curto")}});
        const Documento doc = r.montar(&fonte);
        QVERIFY(doc.gravarPdf(arquivo));

        const ItemPagina *longo = nullptr;
        const ItemPagina *abaixo = nullptr;
        const ItemPagina *item2 = nullptr;
        const ItemPagina *linha = nullptr;
        for (const ItemPagina &i : doc.paginas[0].itens) {
            if (i.textoCompleto().startsWith(u"Nesta data"))
                longo = &i;
            else if (!abaixo && i.textoCompleto() == u"abaixo do memo")
                abaixo = &i;
            else if (i.textoCompleto() == u"item-2")
                item2 = &i;
            else if (!linha && i.tipo == ItemPagina::Tipo::Linha)
                linha = &i;
        }
        QVERIFY(longo && abaixo && item2 && linha);
        QVERIFY(longo->linhas.size() >= 4);
        QVERIFY(qFuzzyCompare(longo->area.height(),
                              double(longo->linhas.size()) * tipografia::alturaLinha(longo->fonte)));
        QVERIFY(longo->area.height() > 6.0 * 3);
        // What lay under the memo moved down with it, the next row starts below both, and the
        // column line follows the grown row.
        QVERIFY(abaixo->area.top() >= longo->area.bottom() - 0.01);
        QVERIFY(item2->area.top() >= abaixo->area.bottom() - 0.01);
        QCOMPARE(linha->linha.length(), longo->area.height() + 5.0);

        // Every word reaches the PDF, over several lines.
        const QString texto = pdf::texto(arquivo).simplified();
        QVERIFY(texto.contains(QStringLiteral("Nesta data, em cumprimento")));
        QVERIFY(texto.contains(QStringLiteral("balancete.")));
        const QStringList linhasPdf = pdf::texto(arquivo).split(u'\n');
        const auto linhaDe = [&](const QString &palavra) {
            for (int i = 0; i < linhasPdf.size(); ++i) {
                if (linhasPdf[i].contains(palavra))
                    return i;
            }
            return -1;
        };
        QVERIFY(linhaDe(QStringLiteral("Nesta")) >= 0);
        QVERIFY(linhaDe(QStringLiteral("balancete.")) > linhaDe(QStringLiteral("Nesta")) + 2);
    }

    void textoJustificadoAlinhaADireita()
    {
        // Paint the same memo justified and left-aligned; justified lines (all but the last)
        // end at the right edge of the box, left-aligned ones do not all do so.
        auto margemDireitaDasLinhas = [](Alinhamento alinhamento) {
            Relatorio r;
            r.pagina.margens = QMarginsF(10, 10, 10, 10);
            Banda &s = r.sumario();
            s.altura = 5;
            s.esticar = true;
            Elemento &memo = s.rotulo({0, 0, 80, 5}, QString::fromLatin1(kTextoLongo));
            memo.multilinha = true;
            memo.esticar = true;
            memo.margemTexto = 0;
            memo.alinhamento = alinhamento;
            const Documento doc = r.montar(nullptr);
            const ItemPagina &item = doc.paginas[0].itens.front();
            constexpr double pxmm = 10.0;
            QImage img(QSize(210 * 10, 297 * 10), QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            doc.pintarPagina(p, 0, pxmm);
            p.end();
            const double alturaLinha = item.area.height() / double(item.linhas.size());
            QList<double> folgas; // mm between each line's last ink and the box's right edge
            for (size_t l = 0; l + 1 < item.linhas.size(); ++l) {
                const int y0 = int((item.area.top() + double(l) * alturaLinha) * pxmm);
                const int y1 = int((item.area.top() + double(l + 1) * alturaLinha) * pxmm);
                int direita = 0;
                for (int y = y0; y < y1; ++y) {
                    for (int x = int(item.area.right() * pxmm) + 5; x > direita; --x) {
                        if (qGray(img.pixel(x, y)) < 128) {
                            direita = x;
                            break;
                        }
                    }
                }
                folgas.append(item.area.right() - direita / pxmm);
            }
            return folgas;
        };
        const QList<double> justificado = margemDireitaDasLinhas(Alinhamento::Justificado);
        QVERIFY(justificado.size() >= 3);
        for (const double f : justificado)
            QVERIFY2(qAbs(f) < 0.6, qPrintable(QString::number(f)));
        const QList<double> esquerda = margemDireitaDasLinhas(Alinhamento::Esquerda);
        QVERIFY(*std::max_element(esquerda.begin(), esquerda.end()) > 2.0);
    }

    void paisagem()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("paisagem.pdf"));
        Relatorio r;
        r.pagina.orientacao = QPageLayout::Landscape;
        QCOMPARE(r.pagina.larguraUtil(), 297.0 - 2 * 6.35);
        r.cabecalho().altura = 8;
        r.cabecalho().rotulo({250, 0, 34, 6}, QStringLiteral("canto direito"));
        r.detalhe().altura = 6;
        r.detalhe().campo({0, 0, 100, 6}, QStringLiteral("N"));
        FonteLista fonte({QStringLiteral("N")});
        for (int i = 0; i < 40; ++i)
            fonte.adicionarLinha({QStringLiteral("linha %1").arg(i)});
        QVERIFY(r.gerarPdf(&fonte, arquivo));
        const QSizeF tamanho = pdf::tamanhoPagina(arquivo);
        QVERIFY(qAbs(tamanho.width() - 841.89) < 1.0);
        QVERIFY(qAbs(tamanho.height() - 595.28) < 1.0);
        // 210 mm less margins and the header hold 31 rows of 6 mm: 40 rows take two pages.
        QCOMPARE(pdf::paginas(arquivo), 2);
        QVERIFY(pdf::texto(arquivo, 2).contains(QStringLiteral("canto direito")));
        QVERIFY(pdf::texto(arquivo, 2).contains(QStringLiteral("linha 39")));
    }

    void eventoAntesDeImprimir()
    {
        // Placeholders in a text replaced when the band prints, per row.
        Relatorio r;
        r.detalhe().altura = 6;
        r.detalhe().rotulo({0, 0, 190, 6}, QStringLiteral("o saldo de <saldo> em <mes>"),
                           QStringLiteral("Memo"));
        const QString modelo = r.elemento(QStringLiteral("Memo"))->texto;
        r.detalhe().antesDeImprimir = [modelo](Banda &b, const Contexto &c) {
            QString t = modelo;
            t.replace(QStringLiteral("<saldo>"),
                      formatarValor(c.valor(QStringLiteral("SALDO")), kFormatoValor));
            t.replace(QStringLiteral("<mes>"), c.texto(QStringLiteral("MES")));
            b.elemento(QStringLiteral("Memo"))->texto = t;
            b.elemento(QStringLiteral("Memo"))->visivel = !c.texto(QStringLiteral("MES")).isEmpty();
        };
        FonteLista fonte({QStringLiteral("SALDO"), QStringLiteral("MES")},
                         {{QStringLiteral("10500.00"), QStringLiteral("março")},
                          {QStringLiteral("-3.5"), QStringLiteral("abril")},
                          {QStringLiteral("1"), QString()}});
        const QString texto = r.montar(&fonte).paginas[0].texto();
        QCOMPARE(texto, QStringLiteral("o saldo de 10.500,00 em março\no saldo de -3,50 em abril"));
    }
};

QTEST_MAIN(TstRelatorio)
#include "tst_relatorio.moc"
