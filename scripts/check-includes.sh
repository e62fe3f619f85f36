#!/usr/bin/env bash
# The layers of src/: each folder may include its own headers and those of the folders listed for it,
# all below it, so that nothing points upwards (a view never includes the application, the core never
# a widget). A folder that is not listed fails too: a new folder takes its place here first.
# Usage: check-includes.sh [source root, default: src]
set -euo pipefail
root=${1:-"$(dirname "$0")/../src"}

declare -A allowed=(
    [text]=""
    [platform]="text"
    [res]="text platform"
    [store]="text platform res"
    [model]="text platform res store"
    [interchange]="text platform res store model"
    [startup]="text platform res store model interchange"
    [qt]="text platform res store model interchange"
    [tool]="text platform res store model interchange startup qt"
    [desktop]="text platform res qt"
    [controls]="text platform res store model interchange qt desktop"
    [views]="text platform res store model interchange startup qt desktop controls"
    [app]="text platform res store model interchange startup qt desktop controls views"
    [setup]="text platform res startup qt desktop"
)

status=0
for dir in "$root"/*/; do
    folder=$(basename "$dir")
    if [[ ! -v "allowed[$folder]" ]]; then
        echo "$folder/: not in the layer table of $0"
        status=1
        continue
    fi
    while IFS=: read -r file _ line; do
        [[ "$line" =~ \"([^\"]+)\" ]] || continue
        header=${BASH_REMATCH[1]}
        [[ -e "$(dirname "$file")/$header" ]] && continue # beside the including file
        target=${header%%/*}
        [[ "$target" == "$header" || "$target" == "$folder" ]] && continue
        if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
            echo "${file#"$root"/}: includes $header, but $folder/ may include only: ${allowed[$folder]:-itself}"
            status=1
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$dir" --include='*.h' --include='*.cpp' || true)
done
exit $status
