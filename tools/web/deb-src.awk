# Prints a "deb-src" twin of each enabled deb822 "deb" stanza of one Debian release.
BEGIN { RS = ""; FS = "\n" }
{
  delete f; key = ""
  for (i = 1; i <= NF; i++) {
    line = $i
    if (line ~ /^#/) continue
    if (line ~ /^[ \t]/ && key != "") { f[key] = f[key] "\n" line; continue }
    if (match(line, /^[A-Za-z-]+:/)) {
      key = tolower(substr(line, 1, RLENGTH - 1)); f[key] = substr(line, RLENGTH + 1)
      sub(/^[ \t]+/, "", f[key]); sub(/[ \t]+$/, "", f[key])
    }
  }
  if (tolower(f["enabled"]) == "no" || (" " f["types"] " ") !~ /[ \t]deb[ \t]/) next
  suites = ""
  n = split(f["suites"], s, /[ \t]+/)
  for (j = 1; j <= n; j++) if (s[j] == codename || index(s[j], codename "-") == 1) suites = suites " " s[j]
  if (suites == "") next
  printf "Types: deb-src\nURIs: %s\nSuites:%s\nComponents: %s\n", f["uris"], suites, f["components"]
  if ("signed-by" in f) printf "Signed-By: %s\n", f["signed-by"]
  print ""
}
