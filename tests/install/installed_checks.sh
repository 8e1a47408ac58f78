# SPDX-License-Identifier: MIT
# Sourced by the install tests: what an install delivers, and a conversion
# of one small document with an installed cvmake and with the build's own,
# whose two viewers are compared. The TemplateBlock inside an installed
# cvmake must have come through: without it the conversion stops with
# "Error reading from data file".

# check_delivered PREFIX_DIRECTORY: every file an install puts below its
# prefix is there, and with the modes a distribution expects whatever the
# umask it was made under: folders 0755, cvmake 0755, every other file 0644.
check_delivered() {
    local file
    for file in bin/cvmake share/man/man1/cvmake.1.gz share/man/man5/corvane.5.gz \
                share/doc/corvane/README.md.gz share/doc/corvane/changelog.gz share/doc/corvane/copyright \
                share/doc/corvane/manual.txt share/corvane/dos/CVMAKE.EXE share/corvane/dos/README.TXT; do
        [ -f "$1/$file" ] || { echo "not installed: $file" >&2; return 1; }
    done
    local wrong
    wrong=$(find "$1" -mindepth 1 \( -type d ! -perm 0755 \) -o \( -type f -path "$1/bin/cvmake" ! -perm 0755 \) \
                 -o \( -type f ! -path "$1/bin/cvmake" ! -perm 0644 \) -printf '%m %p\n')
    [ -z "$wrong" ] || { echo "installed with other modes:" >&2; echo "$wrong" >&2; return 1; }
}

# A title line, a label menu entry and its target, a style, a TAB.
sample_document() {
    printf 'fInstalled\n1\x0f Target.\n\tplain \x06bold\x05\n<Target>\n'
}

# convert_and_compare INSTALLED_CVMAKE BUILD_CVMAKE SCRATCH_DIRECTORY
convert_and_compare() {
    local installed=$1 built=$2 scratch=$3
    local program
    for program in installed built; do
        mkdir -p "$scratch/$program"
        sample_document >"$scratch/$program/doc.txt"
    done
    # The answers: no compression, indent 0 (Enter), no test run.
    (cd "$scratch/installed" && printf 'N\rN' | "$installed" doc.txt >log 2>&1) || {
        echo "the installed cvmake failed:" >&2
        cat "$scratch/installed/log" >&2
        return 1
    }
    (cd "$scratch/built" && printf 'N\rN' | "$built" doc.txt >log 2>&1)
    cmp "$scratch/installed/DOC.EXE" "$scratch/built/DOC.EXE"
}
