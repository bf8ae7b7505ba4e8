# Installs the Debian packages given as arguments that are not installed yet.
# Sourced by the set-up scripts; runs apt-get as root, or through sudo.
instala_pacotes() {
  local faltam=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltam+=("$p")
  done
  [ ${#faltam[@]} -eq 0 ] && return 0
  local como_root=()
  [ "$(id -u)" -eq 0 ] || como_root=(sudo)
  echo "Instalando: ${faltam[*]}"
  "${como_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${como_root[@]}" apt-get install -y -qq --no-install-recommends "${faltam[@]}"
}
