#pragma once

#include "shell/BaseDados.h"
#include "shell/Mensagens.h"

#include <QString>

/// What the main window does when it starts, without the window: the caption, the connection
/// and the installation checks, the court reference folder and the outside LRF program.
namespace Principal {

/// The financial year in work ("2013"), set once at start-up from CADCLI.MEXER.
QString AnoAtu();
void definirAnoAtu(const QString &ano);

/// The caption the window starts with before the executable is found.
inline const QString kTituloProjeto = QStringLiteral("TCE-MT - 2013");
inline const QString kTituloAplicacao = QStringLiteral("TCE/MT (2013)");

/// The build number as four numbers joined by points.
QString GetBuildInfo();

/// "ZUNA 8.0 - MÓDULO TCE/MT - Atualizado dia dd/mm/yyyy hh:mm:ss - Versão: N", from the
/// executable's modification time, or the design caption when the executable is not found.
QString tituloJanela(const QString &executavel);

/// What FormShow found.
struct Inicio
{
    bool ok = false;
    QString anoAtu;
    QString cliente; ///< CADCLI.CLNT1
};

/// Connects, reads the year and the client, and checks the database definitions, showing
/// the messages the user must read. `ok` false means the program ends.
Inicio FormShow(TDM &dm, Mensageiro &mensageiro);

/// The court reference folder for `anoAtu`, ending with a backslash, or an empty text after
/// warning the user. `LOCAL_APLIC` comes from PARAM_TCEMT.XML in the program's folder.
QString VerSeTemProgAplic(const QString &anoAtu, Mensageiro &mensageiro);

/// Reads LOCAL_APLIC from PARAM_TCEMT.XML; empty when the file is missing or unreadable.
QString localAplic(bool *existe = nullptr);

/// Writes PARAM_TCEMT.XML with one row holding `local`, in `pastaPrograma` (native, ending
/// with "/") or, when that is empty, in the program's folder.
[[nodiscard]] bool gravarParamTcemt(const QString &local, QString *erro = nullptr,
                                    const QString &pastaPrograma = {});

/// The outside LRF program of years up to 2012: ZUNA.INI [TCEMT] LRF_CIDADAO, or
/// LRF_CIDADAO_MT.EXE in the program's folder. Empty text when started, else the message shown.
QString iniciarLrfExterno(Mensageiro &mensageiro);

/// The web addresses of the side bar and the logo (ZUNA.INI [TCEMT] SitePUG / SiteEmpresa).
QString enderecoPug();
QString enderecoEmpresa();

} // namespace Principal
