#!/usr/bin/env bash
# Starts or stops a Firebird server on localhost for the server-mode tests.
#   scripts/firebird-server.sh start   creates the module's database user, starts the server,
#                                      waits for port 3050 and prints nothing else on success
#   scripts/firebird-server.sh stop    stops the server this script started
# The user and password are the connection settings' defaults unless TCEMT_DB_USUARIO and
# TCEMT_DB_SENHA say otherwise. Needs root (the server runs as the firebird user).
set -euo pipefail

PIDFILE=${FIREBIRD_PIDFILE:-/tmp/tcemt-fbguard.pid}
SECURITY=/var/lib/firebird/3.0/system/security3.fdb
USUARIO=${TCEMT_DB_USUARIO:-VHAPGKT6}
SENHA=${TCEMT_DB_SENHA:-xafo}

porta_aberta() { (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null; }

case "${1:-}" in
start)
  if porta_aberta; then
    echo "firebird-server: a server already answers on port 3050" >&2
  else
    # The user goes into the security database through the embedded engine (no server yet).
    printf "CREATE OR ALTER USER %s PASSWORD '%s';\nCOMMIT;\n" "$USUARIO" "$SENHA" |
      isql-fb -q -user SYSDBA "$SECURITY" >/dev/null
    chown firebird:firebird "$SECURITY"
    rm -f "$PIDFILE"
    touch "$PIDFILE" && chown firebird "$PIDFILE"
    su -s /bin/sh firebird -c "/usr/sbin/fbguard -daemon -forever -pidfile $PIDFILE"
  fi
  for _ in $(seq 1 50); do
    porta_aberta && exit 0
    sleep 0.2
  done
  echo "firebird-server: the server did not answer on port 3050" >&2
  exit 1
  ;;
stop)
  if [ -s "$PIDFILE" ]; then
    pid=$(cat "$PIDFILE")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  fi
  pkill -u firebird -x firebird 2>/dev/null || true
  rm -f "$PIDFILE"
  ;;
*)
  echo "usage: $0 start|stop" >&2
  exit 64
  ;;
esac
