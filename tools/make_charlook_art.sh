#!/usr/bin/env bash
# Draws charlook's artwork with ImageMagick:
#   make_charlook_art.sh OUTDIR
# writes OUTDIR/banner.jpg (543 x 130: the title and the support site's name)
# and OUTDIR/charlook.ico (16, 32 and 48 pixels). Metadata such as creation
# dates is stripped so that the files depend on the script alone.
set -euo pipefail
out=${1:?usage: make_charlook_art.sh OUTDIR}
font=${CHARLOOK_ART_FONT:-/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

strip=(-strip -define png:exclude-chunks=date,time +set date:create +set date:modify)

# Banner: an ink-blue band fading to paper colour, a red seal with 字, the
# title and the support site's name.
convert -size 543x130 gradient:'#1d3557'-'#f1e9d2' \
  \( -size 543x130 xc:none -fill '#f1e9d2' -draw 'rectangle 0,118 543,130' \) -composite \
  -fill '#b22222' -draw 'roundrectangle 22,25 102,105 10,10' \
  -font "$font" -fill '#f1e9d2' -pointsize 58 -gravity northwest -annotate +33+31 '字' \
  -fill white -pointsize 40 -annotate +124+22 'Charlook' \
  -fill '#f1e9d2' -pointsize 24 -annotate +124+72 '古汉语常用字字典' \
  -fill '#1d3557' -pointsize 15 -gravity southeast -annotate +14+16 'Tavro网 技术支持' \
  "${strip[@]}" -quality 90 -sampling-factor 4:2:0 "$out/banner.jpg"

# Icon: the same seal, drawn at each size.
for s in 16 32 48; do
  r=$((s / 6))
  p=$((s * 3 / 4))
  convert -size ${s}x${s} xc:none -fill '#b22222' \
    -draw "roundrectangle 0,0 $((s - 1)),$((s - 1)) $r,$r" \
    -font "$font" -fill '#f1e9d2' -pointsize $p -gravity center -annotate +0+0 '字' \
    "${strip[@]}" "PNG32:$tmp/icon$s.png"
done
convert "$tmp/icon16.png" "$tmp/icon32.png" "$tmp/icon48.png" "${strip[@]}" "$out/charlook.ico"
