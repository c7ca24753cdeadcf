#pragma once

#include <QString>
#include <QStringView>

/// What the asset files share: how an asset is named to the court, its class and how it came
/// to the municipality.
namespace Patrimonio {

/// The asset's class, from its ledger account (`PT_CADPAT.BALCO_PAT`).
enum class Classe {
    Moveis,  ///< movable goods: accounts beginning with 3311
    Imoveis, ///< real estate: accounts beginning with 3312
};

/// The account prefix of a class ("3311" or "3312"), for `LIKE :prefixo || '%'`.
QString prefixoConta(Classe classe);

/// The source column of the asset key of `alias` (`<alias>.CODIGO_GRU_PAT||<alias>.CHAPA_PAT`).
QString colunaChave(const QString &alias);

/// The court's asset key (`MOV_NumRP`, `IMOV_Matricula`): the digits of group||plate, left
/// padded with zeros to 20 places (group 12, plate 345: 00000000000000012345).
QString chave(QStringView grupoChapa);

/// The court's type of incorporation from the asset's origin (`ORIG_PAT`): 'C' 1, 'D' 2, 'F' 3,
/// 'P' and 'I' 4, anything else 1.
int tipoAquisicao(QStringView origem);

/// The same as a SQL CASE on the origin column `coluna` (an integer column).
QString sqlTipoAquisicao(const QString &coluna);

/// The condition that leaves out the goods received on loan (origin 'O', ORIGTIPO 'RECEBIDO')
/// for the asset table `alias`: they are never reported as owned goods.
QString sqlNaoRecebidoEmComodato(const QString &alias);

/// The court's act number of a commission or act: the digits of the portaria number padded to
/// 11 places, "/" and the year of the portaria's date (00000000007/2013).
QString numeroPortaria(QStringView portaria, QStringView ano);

} // namespace Patrimonio
