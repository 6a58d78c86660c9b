#!/usr/bin/env bash
# Draws Plot studio's pictures with ImageMagick: the six 16 x 16 icons of the
# image list and the program's 128 x 128 picture. Run it from anywhere; the
# PNG files land beside this script.
set -euo pipefail
cd "$(dirname "$0")"

# A floppy disk: the body, its label and the metal shutter.
convert -size 16x16 xc:none \
  -fill '#2b5fb4' -stroke '#17396e' -draw "path 'M 1.5,1.5 L 12.5,1.5 L 14.5,3.5 L 14.5,14.5 L 1.5,14.5 Z'" \
  -fill white -stroke none -draw "rectangle 4,2 11,7" \
  -fill '#c8ced8' -draw "rectangle 4,10 11,14" -fill '#2b5fb4' -draw "rectangle 8,11 9,13" \
  save.png

# An information sign.
convert -size 16x16 xc:none \
  -fill '#2f7de1' -stroke '#1b4f94' -draw "circle 7.5,7.5 7.5,0.8" \
  -fill white -stroke none -draw "rectangle 7,6 8,12" -draw "rectangle 7,3 8,4" \
  about.png

# A door with an arrow leaving it.
convert -size 16x16 xc:none \
  -fill '#a0522d' -stroke '#5c2e14' -draw "rectangle 2,1 9,14" \
  -fill '#ffd700' -stroke none -draw "rectangle 7,7 7,8" \
  -stroke '#c0141e' -strokewidth 2 -draw "line 8,8 14,8" \
  -strokewidth 1 -fill '#c0141e' -draw "path 'M 15,8 L 11.5,4.5 L 11.5,11.5 Z'" \
  close.png

# An eraser lying slanted, its rubber end pink.
convert -size 16x16 xc:none \
  -fill '#f2f2f2' -stroke '#555555' -draw "path 'M 6,14 L 1,9 L 8,2 L 13,7 Z'" \
  -fill '#ec6f95' -draw "path 'M 10,10 L 5,5 L 8,2 L 13,7 Z'" \
  -stroke '#555555' -draw "line 3,14.5 15,14.5" \
  clear.png

# Axes with a curve picked out as dots.
convert -size 16x16 xc:none \
  -stroke '#303030' -draw "line 1,1 1,14" -draw "line 1,14 15,14" \
  -stroke none -fill '#d01818' \
  -draw "rectangle 3,11 4,12" -draw "rectangle 6,7 7,8" -draw "rectangle 9,4 10,5" -draw "rectangle 12,6 13,7" \
  digitize.png

# An open folder.
convert -size 16x16 xc:none \
  -fill '#d9a521' -stroke '#8a6410' -draw "path 'M 0.5,3.5 L 5.5,3.5 L 6.5,5 L 13.5,5 L 13.5,13.5 L 0.5,13.5 Z'" \
  -fill '#f7d25c' -draw "path 'M 2.5,7.5 L 15.5,7.5 L 13.5,13.5 L 0.5,13.5 Z'" \
  open.png

# The program: a chart on squared paper with a red curve and its pen.
convert -size 128x128 xc:none \
  -fill white -stroke '#3a6ea5' -strokewidth 3 -draw "roundrectangle 4,4 123,123 10,10" \
  -stroke '#cfe0f3' -strokewidth 1 \
  -draw "line 24,8 24,119" -draw "line 44,8 44,119" -draw "line 64,8 64,119" -draw "line 84,8 84,119" -draw "line 104,8 104,119" \
  -draw "line 8,24 119,24" -draw "line 8,44 119,44" -draw "line 8,64 119,64" -draw "line 8,84 119,84" -draw "line 8,104 119,104" \
  -stroke '#202020' -strokewidth 2 -draw "line 14,12 14,114" -draw "line 14,114 118,114" \
  -fill none -stroke '#e01010' -strokewidth 4 \
  -draw "path 'M 16,90 C 36,20 52,20 64,64 S 92,110 112,36'" \
  -fill '#ffd24a' -stroke '#6b4a00' -strokewidth 2 -draw "path 'M 100,14 L 116,30 L 84,62 L 68,46 Z'" \
  -fill '#3a3a3a' -stroke none -draw "path 'M 68,46 L 84,62 L 62,68 Z'" \
  program.png
