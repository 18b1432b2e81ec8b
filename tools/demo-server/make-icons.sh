#!/bin/sh
# Composes the invented games' icons and the banner's backgrounds in assets/demo/uploads from the baked props.
# Needs ImageMagick and zopfli (tools/setup.sh --only imagemagick zopfli installs them).
#   Usage: tools/demo-server/make-icons.sh build/assets/art
set -eu
art=$1
out=$(dirname "$0")/../../assets/demo/uploads

# repack FILE: the same pixels, deflated harder (2 % smaller than ImageMagick makes them).
repack() {
    zopflipng -m -y "$1" "$1" >/dev/null
}

# icon NAME PROP LIGHT DARK
icon() {
    picture=$art/pictures/$(zcat "$art/index.txt.gz" | awk -v name="$2" '$1 == name { print $2 }')
    tile='roundrectangle 6,6 377,377 84,84'
    convert -size 384x384 "radial-gradient:#$3-#$4" \
        \( "$picture" -resize 290x290 \( +clone -background '#7A2F2A' -shadow 35x6+4+10 \) +swap \
            -background none -layers merge +repage \) -gravity center -composite \
        \( -size 384x384 xc:black -fill white -draw "$tile" \) -alpha off -compose CopyOpacity -composite \
        -compose Over -fill none -stroke white -strokewidth 12 -draw "$tile" \
        -resize 192x192 -strip -depth 8 "PNG32:$out/$1.png"
    repack "$out/$1.png"
}

icon bear topper-bear FFF3C9 FFC24D
icon rainbow topper-rainbow EAF7FF 6FBDF7
icon bunny topper-bunny FFEAF2 FF9FC0
icon melon watermelon F3FFE0 8FDB6A
icon crown topper-crown EFE9FF 9A8FF0
icon carrot carrot E6FBF3 5FD0C4
icon butterfly sugar-butterfly FFF8DC FFD84F
icon balloons topper-balloons E4F8FF 7FD6D6
icon lollipop lollipop FFF0E0 FFA95C
icon present party-gift FFF0F4 F98A9B
icon cookie cookie E9F3FF 7C9BF0
icon cheese cheese F5EBFF C3A4F2

# card NAME WIDTH HEIGHT CORNER: a candy-striped card. Each host stretches it its own way, which stripes bear well.
card() {
    edge="roundrectangle 7,7 $(($2 * 2 - 8)),$(($3 * 2 - 8)) $4"
    size=$(($2 * 2))x$(($3 * 2))
    convert \( -size 60x1 xc:'#A9A0F2' xc:'#968CEB' +append -write mpr:stripes +delete \) -size "$size" tile:mpr:stripes \
        \( -size "$size" 'gradient:#FFFFFF70-#FFFFFF00' \) -composite \
        \( -size "$size" xc:black -fill white -draw "$edge" \) -alpha off -compose CopyOpacity -composite \
        -compose Over -fill none -stroke white -strokewidth 14 -draw "$edge" \
        -resize 50% -strip -depth 8 "PNG32:$out/$1.png"
    repack "$out/$1.png"
}

card banner-wide 780 300 110,70
card banner-tall 300 780 80,80
