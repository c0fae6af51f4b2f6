#!/bin/sh
# tools/ship_first_frame_pictures.sh [BUILD_FOLDER]: writes the lists of the rasters and of the
# characters that a first launch's first frame, the splash's, asks for, which the game ships so
# that a first launch makes them while its window opens. Run it from the checkout after changing what the splash shows; the
# test FirstFramePictures fails until then. BUILD_FOLDER is build/release when left out.
#
# A list holds for one scale of the canvas: `drive`'s window is a phone's, 540 x 960, at which a
# canvas unit is half a pixel.
set -eu
build=${1:-build/release}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# Undrawn, `drive` starts nothing ahead, so its first frame asks for every picture and character
# itself and keeps the lists of them.
printf 'launch chat\n' | "$build/drive" --data-dir "$folder" > /dev/null
mkdir -p data/first_frame_pictures
cp "$folder/rasters/first_frame.list" data/first_frame_pictures/0.5.list
cp "$folder/rasters/first_frame.glyphs.list" data/first_frame_pictures/0.5.glyphs.list
