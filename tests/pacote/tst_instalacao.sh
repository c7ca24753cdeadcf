#!/usr/bin/env bash
# Builds the Debian package of the build folder given, installs it with apt, checks what it
# installed, runs the installed tcemt-cli on a demo installation and removes the package.
# Exit 77: skipped (not root, or not asked for with TCEMT_TESTE_PACOTE=1).
set -euo pipefail
BUILD=$(cd "$1" && pwd)
if [ "$(id -u)" -ne 0 ] || [ "${TCEMT_TESTE_PACOTE:-0}" != 1 ]; then
  echo "pacote: ignorado (exige root e TCEMT_TESTE_PACOTE=1)"
  exit 77
fi
if dpkg-query -W -f='${Status}' tcemt 2>/dev/null | grep -q 'install ok installed'; then
  echo "pacote: o pacote tcemt já está instalado nesta máquina; o teste não o substitui"
  exit 77
fi

work=$(mktemp -d)
removido=0
limpar() {
  if [ "$removido" -eq 0 ]; then apt-get remove -y -qq tcemt >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap limpar EXIT
falha() { echo "pacote: FALHA: $*" >&2; exit 1; }

(cd "$BUILD" && cpack -G DEB -B "$work/pacote" >/dev/null) || falha "cpack não gerou o pacote"
deb=$(ls "$work"/pacote/tcemt_*.deb)
echo "pacote: $(basename "$deb")"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6sql6-ibase' || falha "Depends sem o driver Firebird do Qt"
dpkg-deb -f "$deb" Depends | grep -q 'firebird3.0-server-core' || falha "Depends sem o motor Firebird"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || falha "Depends sem as bibliotecas do Qt"

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq --no-install-recommends "$deb" >/dev/null || falha "apt-get install falhou"

for f in /usr/bin/tcemt /usr/bin/tcemt-cli /usr/share/applications/tcemt.desktop \
         /usr/share/icons/hicolor/scalable/apps/tcemt.svg /usr/share/man/man1/tcemt-cli.1.gz; do
  [ -e "$f" ] || falha "$f não foi instalado"
done
desktop-file-validate /usr/share/applications/tcemt.desktop || falha "entrada de menu inválida"
grep -q '^Categories=Office;' /usr/share/applications/tcemt.desktop || falha "fora da categoria Office"
zcat /usr/share/man/man1/tcemt-cli.1.gz | grep -q '^\.SH COMANDOS' || falha "manual sem os comandos"

# The installed programs, run as a user would: from another folder, with their own HOME.
cd "$work"
export HOME="$work/casa"
mkdir -p "$HOME"
versao=$(/usr/bin/tcemt-cli --version)
echo "pacote: $versao"
[[ "$versao" == "tcemt-cli "* ]] || falha "--version: '$versao'"
/usr/bin/tcemt-cli demo --pasta "$work/demo" >/dev/null || falha "tcemt-cli demo"
set +e
/usr/bin/tcemt-cli --pasta-programa "$work/demo" gerar --grupos carga-inicial,orcamento,mensal --mes 01 \
  --saida "$work/demo/SAIDA" >"$work/gerar.txt" 2>&1
rc=$?
set -e
# 4: types still to come in this version; no file of the demo is withheld.
[ "$rc" -eq 0 ] || [ "$rc" -eq 4 ] || { cat "$work/gerar.txt"; falha "tcemt-cli gerar saiu com $rc"; }
ls "$work"/demo/SAIDA/MENSAL/EMPENHO.XML >/dev/null || falha "gerar não gravou EMPENHO.XML"
# Without a folder named, the installed program keeps its files in the user's data folder:
# a demo made there is what a plain "gerar" reads.
/usr/bin/tcemt-cli demo --pasta "$HOME/.local/share/tcemt" >/dev/null || falha "tcemt-cli demo na pasta do usuário"
set +e
/usr/bin/tcemt-cli gerar --grupos mensal --mes 01 --somente EMPENHO --saida "$work/saida2" >"$work/sem_pasta.txt" 2>&1
rc=$?
set -e
[ "$rc" -eq 0 ] && [ -s "$work/saida2/MENSAL/EMPENHO.XML" ] ||
  { cat "$work/sem_pasta.txt"; falha "a pasta do programa instalado não é a do usuário ($rc)"; }

apt-get remove -y -qq tcemt >/dev/null || falha "apt-get remove falhou"
removido=1
[ ! -e /usr/bin/tcemt-cli ] || falha "tcemt-cli ficou depois da remoção"
echo "pacote: instalado, usado e removido"
