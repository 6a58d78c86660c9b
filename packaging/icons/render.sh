#!/bin/sh
# Renders each icon drawn as SVG into the PNG sizes the desktop's icon theme
# keeps beside it (48 and 256 pixels). Needs rsvg-convert (librsvg2-bin).
set -e
cd "$(dirname -- "$0")"
for svg in *.svg; do
  for size in 48 256; do
    rsvg-convert -w "$size" -h "$size" -o "${svg%.svg}-$size.png" "$svg"
  done
done
