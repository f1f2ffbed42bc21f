# What the browser checks need besides the build, for scripts that source this file: headless Chromium
# and puppeteer-core. Installs what is missing (root or sudo): Chromium's headless shell from Debian when
# no Chromium is found, npm; and tools/web's node modules (npm ci) when its lock file changed.
#
#   web_browser_setup     sets PELLO_BROWSER to the browser: $CHROMIUM, else the first of chromium,
#                         chromium-headless-shell, chromium-browser, google-chrome on PATH
#   web_apt_install PKG...

pello_web_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

web_fail() { echo "web: $*" >&2; exit 1; }

web_apt_install() {
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || web_fail "need root or sudo to install $*"
    sudo=sudo
  fi
  echo "web: installing $*"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >/dev/null
}

web_find_browser() {
  if [ -n "${CHROMIUM:-}" ]; then
    command -v "$CHROMIUM" || web_fail "CHROMIUM=$CHROMIUM is not a program"
    return
  fi
  local name
  for name in chromium chromium-headless-shell chromium-browser google-chrome; do
    command -v "$name" && return
  done
  return 1
}

# npm ci again only when the lock file changed since the last install.
web_install_node_modules() {
  local stamp="$pello_web_dir/node_modules/.pello-lock.sha256" want
  want=$(sha256sum <"$pello_web_dir/package-lock.json")
  if [ "$(cat "$stamp" 2>/dev/null)" != "$want" ]; then
    (cd "$pello_web_dir" && npm ci --no-audit --no-fund --loglevel=error)
    echo "$want" >"$stamp"
  fi
}

# Installs what is missing, beside the packages given, and sets PELLO_BROWSER.
web_browser_setup() {
  local missing=("$@")
  command -v npm >/dev/null || missing+=(npm)
  web_find_browser >/dev/null || missing+=(chromium-headless-shell)
  [ ${#missing[@]} -eq 0 ] || web_apt_install "${missing[@]}"
  PELLO_BROWSER=$(web_find_browser) || web_fail "no Chromium found"
  web_install_node_modules
}
