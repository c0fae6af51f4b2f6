# What ./run, ./test and CI share. Source it with `root` set to the top of the checkout.

install_missing_packages() {
  local missing=() package as_root=()
  for package in $(sed 's/#.*//' "$root/packages.txt"); do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
      missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian: make sure that the equivalents of packages.txt are installed." >&2
    return 0
  fi
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: everything, when no target is named.
build() {
  local preset=$1
  shift
  # Configuring each time also renews the precompiled header after a library has been upgraded.
  cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build "$root/build/$preset" ${1:+--target "$@"}
}
