#!/usr/bin/env bash
# Installs the Debian package of Quovara on this machine with apt-get (as
# root, or through sudo) and checks it from the installed files, as a person
# who has just installed it finds it:
#
#   ferramentas/verifica-pacote.sh PACOTE.deb [QUOVARA_CALC]
#
# QUOVARA_CALC is the build's quovara-calc (build/testes/interface/quovara-calc
# by default): the installed one must write the same reports.
set -euo pipefail
cd "$(dirname "$0")/.."
. ferramentas/pacotes.sh
instala_pacotes desktop-file-utils shared-mime-info xdg-utils libglib2.0-bin man-db file poppler-utils
pacote=$(realpath "$1")
calc_compilado=$(realpath "${2:-build/testes/interface/quovara-calc}")
como_root=()
[ "$(id -u)" -eq 0 ] || como_root=(sudo)
DEBIAN_FRONTEND=noninteractive "${como_root[@]}" apt-get install -y -qq --reinstall "$pacote"

pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
versao=$(dpkg-query -W -f='${Version}' quovara)
exemplos=/usr/share/doc/quovara/exemplos
passaram=0
falharam=0
verifica() {  # verifica DESCRIÇÃO COMANDO...
  local descricao=$1
  shift
  if "$@" >"$pasta/saida" 2>&1; then
    echo "ok      $descricao"
    passaram=$((passaram + 1))
  else
    echo "FALHOU  $descricao"
    sed 's/^/        /' "$pasta/saida"
    falharam=$((falharam + 1))
  fi
}

arquivos_instalados() {
  local f
  for f in /usr/bin/quovara /usr/bin/quovara-calc /usr/share/applications/quovara.desktop \
    /usr/share/mime/packages/quovara.xml /usr/share/man/man1/quovara-calc.1.gz /usr/share/man/man1/quovara.1.gz \
    /usr/share/icons/hicolor/scalable/apps/quovara.svg $exemplos/ponte.dat $exemplos/trelica-exemplo.dat \
    /usr/libexec/quovara/quovara-relatorio /usr/share/doc/quovara/manual.md; do
    [ -f "$f" ] || { echo "falta $f"; return 1; }
  done
}

icones_png() {
  local lado
  for lado in 16 22 24 32 48 64 128 256; do
    file /usr/share/icons/hicolor/${lado}x${lado}/apps/quovara.png | grep -q "PNG image data, $lado x $lado," ||
      { echo "ícone de $lado: $(file /usr/share/icons/hicolor/${lado}x${lado}/apps/quovara.png)"; return 1; }
  done
  grep -q '<svg' /usr/share/icons/hicolor/scalable/apps/quovara.svg
}

campos_do_pacote() {
  local campos
  campos=$(dpkg-deb -f "$pacote")
  echo "$campos"
  grep -q '^Section: science$' <<<"$campos" && grep -q '^Maintainer: .*@' <<<"$campos" &&
    grep -q '^Depends: .*libqt6widgets6' <<<"$campos" && grep -q '^Depends: .*qt6-qpa-plugins' <<<"$campos" &&
    grep -q '^Depends: .*libqt6printsupport6' <<<"$campos" &&
    grep -q '^Depends: .*qt6-translations-l10n' <<<"$campos" &&
    grep -q 'treliças planas' <<<"$campos" && grep -q 'plane trusses' <<<"$campos" &&
    [ "$(basename "$pacote")" = "quovara_${versao}_amd64.deb" ]
}

versao_do_calc() {
  local dita
  dita=$(/usr/bin/quovara-calc --version)
  echo "quovara-calc --version: $dita; pacote: $versao"
  [ "$dita" = "quovara-calc $versao" ]
}

# Each sample analysed by the installed quovara-calc and by the build's,
# each in a folder of its own: the reports are the same bytes.
relatorios_iguais() {
  mkdir -p "$pasta/instalado" "$pasta/compilado"
  cp $exemplos/*.dat "$pasta/instalado/"
  cp $exemplos/*.dat "$pasta/compilado/"
  local f
  for f in "$pasta"/instalado/*.dat; do
    (cd "$pasta/instalado" && /usr/bin/quovara-calc "$(basename "$f")" >/dev/null)
    (cd "$pasta/compilado" && "$calc_compilado" "$(basename "$f")" >/dev/null)
    cmp "${f%.dat}.sai" "$pasta/compilado/$(basename "${f%.dat}").sai" || return 1
  done
}

# The installed quovara-calc writes the whole report of a sample as a PDF
# (through its companion, which is no command on the PATH) and its results
# as CSV, with no display.
documentos() {
  mkdir -p "$pasta/documentos"
  cp $exemplos/ponte.dat "$pasta/documentos/"
  ! command -v quovara-relatorio || { echo "quovara-relatorio está no PATH"; return 1; }
  (cd "$pasta/documentos" && env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/quovara-calc --pdf ponte.dat ponte.pdf &&
    /usr/bin/quovara-calc --csv ponte.dat ponte.csv --separador ',') || return 1
  local texto
  texto=$(pdftotext -layout "$pasta/documentos/ponte.pdf" -)
  grep -q "Página 1 de 5" <<<"$texto" && grep -q "Esforços nas barras" <<<"$texto" || { echo "$texto"; return 1; }
  # The title holds the separator, so it is quoted.
  head -n 1 "$pasta/documentos/ponte.csv" | LC_ALL=C grep -q $'^\xEF\xBB\xBFEstrutura,"Ponte Pratt de 24 m em aço (kN, m)"\r$'
}

# The installed window program opens a sample given on its command line
# (Qt's offscreen platform, closed after its first paint): its report is
# quovara-calc's.
janela_abre_arquivo() {
  mkdir -p "$pasta/janela"
  cp $exemplos/ponte.dat "$pasta/janela/"
  (cd "$pasta/janela" && QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$pasta/janela" XDG_RUNTIME_DIR="$pasta/janela" \
    timeout 60 /usr/bin/quovara --sai-apos-pintar ponte.dat)
  cmp "$pasta/janela/ponte.sai" "$pasta/instalado/ponte.sai"
}

# No error and no warning. A hint stays: Education and Science are both
# main categories, so some menus list Quovara under each.
entrada_valida() {
  local dito
  dito=$(desktop-file-validate /usr/share/applications/quovara.desktop) || { echo "$dito"; return 1; }
  echo "$dito"
  ! grep -qE ': (error|warning): ' <<<"$dito"
}

tipo() { XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$1"; }

# A Quovara data file is known by its first line, wherever it is and
# whatever its name; another .dat file is not taken.
tipos_mime() {
  "${como_root[@]}" update-mime-database /usr/share/mime
  "${como_root[@]}" update-desktop-database /usr/share/applications
  mkdir -p "$pasta/mime"
  cp $exemplos/trelica-exemplo.dat "$pasta/mime/obra.dat"
  printf '0.0 1.5 2.25\r\n1.0 1.6 2.30\r\n' >"$pasta/mime/medidas.dat"
  head -c 512 /dev/zero >"$pasta/mime/binario.dat"
  local f t
  for f in $exemplos/ponte.dat "$pasta/mime/obra.dat"; do
    t=$(tipo "$f")
    echo "$f: $t"
    [ "$t" = application/x-quovara-trelica ] || return 1
  done
  for f in "$pasta/mime/medidas.dat" "$pasta/mime/binario.dat"; do
    t=$(tipo "$f")
    echo "$f: $t"
    [ -n "$t" ] && [ "$t" != application/x-quovara-trelica ] || return 1
  done
  t=$(gio info "$exemplos/ponte.dat" | grep 'standard::content-type')
  echo "gio: $t"
  [[ "$t" == *application/x-quovara-trelica ]] || return 1
  # A double click opens Quovara.
  t=$(xdg-mime query default application/x-quovara-trelica)
  echo "aplicativo: $t"
  [ "$t" = quovara.desktop ]
}

manual() {
  local pagina texto
  for pagina in quovara-calc quovara; do
    texto=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "/usr/share/man/man1/$pagina.1.gz" 2>&1)
    grep -q "quovara" <<<"$texto" || { echo "$texto"; return 1; }
  done
  texto=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l /usr/share/man/man1/quovara-calc.1.gz 2>&1)
  for parte in "NOME" "SINOPSE" "OPÇÕES" "CÓDIGOS DE SAÍDA" "EXEMPLOS" "--version" "--regrava" "Quovara $versao"; do
    grep -qF -- "$parte" <<<"$texto" || { echo "falta \"$parte\" em:"; echo "$texto"; return 1; }
  done
  # Every option and exit status of the installed program's help is in the
  # page too, so the two never drift apart.
  local ajuda opcao codigo
  ajuda=$(/usr/bin/quovara-calc --help)
  for opcao in $(grep -o -- '--[a-z]*' <<<"$ajuda" | sort -u); do
    grep -qF -- "$opcao" <<<"$texto" || { echo "falta a opção $opcao na página do manual"; return 1; }
  done
  for codigo in $(sed -n 's/^  \([0-9]\)  .*/\1/p' <<<"$ajuda"); do
    grep -qE "^ +$codigo +[[:upper:]]" <<<"$texto" || { echo "falta o código de saída $codigo na página do manual"; return 1; }
  done
  [ "$(man -w quovara-calc)" = /usr/share/man/man1/quovara-calc.1.gz ]
}

# The manual that F1 shows is the source's, and every picture it shows is
# beside it, where the window looks for them.
manual_do_usuario() {
  local instalado=/usr/share/doc/quovara/manual.md figura
  cmp docs/manual.md "$instalado" || return 1
  head -n 1 "$instalado" | grep -qx '# Manual do Quovara' || { head -n 1 "$instalado"; return 1; }
  for figura in $(grep -o '](\([^)/]*\.png\))' "$instalado" | sed 's/^](//; s/)$//' | sort -u); do
    [ -f "/usr/share/doc/quovara/$figura" ] || { echo "falta a figura $figura do manual"; return 1; }
  done
}

verifica "arquivos instalados" arquivos_instalados
verifica "campos do pacote (seção, mantenedor, dependências, descrição, nome)" campos_do_pacote
verifica "quovara-calc --version dá a versão do pacote" versao_do_calc
verifica "relatórios do quovara-calc instalado iguais aos da compilação" relatorios_iguais
verifica "quovara ARQ.dat instalado abre e calcula o arquivo" janela_abre_arquivo
verifica "quovara-calc --pdf e --csv instalados gravam o relatório e as tabelas" documentos
verifica "desktop-file-validate na entrada do menu" entrada_valida
verifica "tipo MIME dos arquivos de dados, e de outros .dat" tipos_mime
verifica "ícones SVG e PNG no tema hicolor" icones_png
verifica "man -l mostra as páginas do manual" manual
verifica "o manual do usuário (F1) instalado, com as suas figuras" manual_do_usuario
echo "pacote: $passaram passed, $falharam failed"
[ "$falharam" -eq 0 ]
