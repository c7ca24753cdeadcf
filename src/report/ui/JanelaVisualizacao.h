#pragma once

#include "report/Documento.h"
#include "report/NavegacaoPaginas.h"

#include <QDialog>
#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace rel {

/// Paints one page of a laid-out report at a zoom factor; the preview's central widget.
class FolhaVisualizacao : public QWidget
{
    Q_OBJECT
public:
    explicit FolhaVisualizacao(const Documento &documento, QWidget *parent = nullptr);

    void mostrar(int pagina, double percentual);
    int pagina() const { return m_pagina; }
    double percentual() const { return m_percentual; }
    /// Items whose text contains this are highlighted (search); empty for none.
    void destacar(const QString &texto);
    /// Pixels per millimetre of this screen at 100 %.
    double pixelsPorMm() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const Documento &m_documento;
    int m_pagina = 0;
    double m_percentual = 100.0;
    QString m_destaque;
};

/// The report preview: shows the pages of a `Documento`, pages through them, zooms, searches,
/// prints them and saves them as PDF. It owns a copy of the document and never lays out again.
class JanelaVisualizacao : public QDialog
{
    Q_OBJECT
public:
    explicit JanelaVisualizacao(Documento documento, QWidget *parent = nullptr);

    /// Shows a report modally, maximised, at `percentual` % (0: the whole page width), as the
    /// annexes and the log print: the user pages through it, prints it or saves it as PDF.
    static void exibir(Documento documento, QWidget *parent, double percentual = 80.0);

    /// The zoom the window opens with, in percent (the annexes use 80).
    void definirZoom(double percentual);
    void definirZoomLarguraPagina();
    void definirZoomPaginaInteira();

    const NavegacaoPaginas &navegacao() const { return m_navegacao; }
    const Documento &documento() const { return m_documento; }
    /// The page caption shown in the tool bar ("Página 1 de 3").
    QString rotuloPagina() const;

public slots:
    void primeiraPagina();
    void paginaAnterior();
    void proximaPagina();
    void ultimaPagina();
    void ampliar();
    void reduzir();
    /// Goes to the next page holding the search text.
    void localizar();
    /// Opens the print dialog and prints the chosen pages.
    void imprimir();
    /// Asks for a file name and writes the report as PDF.
    void salvarPdf();
    /// Writes the report to a PDF file; false (and a message box) on failure.
    bool salvarPdfEm(const QString &arquivo);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void atualizar();
    double percentualEmUso() const;

    Documento m_documento;
    NavegacaoPaginas m_navegacao;
    FolhaVisualizacao *m_folha = nullptr;
    QScrollArea *m_rolagem = nullptr;
    QLabel *m_rotulo = nullptr;
    QComboBox *m_zoom = nullptr;
    QLineEdit *m_busca = nullptr;
    QAction *m_primeira = nullptr;
    QAction *m_anterior = nullptr;
    QAction *m_proxima = nullptr;
    QAction *m_ultima = nullptr;
    QString m_ultimaBusca;
};

} // namespace rel
