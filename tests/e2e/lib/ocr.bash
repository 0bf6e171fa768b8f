# Reading text back from screenshots of the program's windows with tesseract,
# for tests/e2e/operator_session.sh (sourced; kept out of tests/e2e/ itself so
# that it is not taken for a test script). Every function works on PNG files
# and writes its scratch images beside them.

# tesseract on one small picture: one thread is quicker than the many it
# would start (and the machine may be busy with other work).
ocr() { # png tesseract-options...
  local png=$1
  shift
  OMP_THREAD_LIMIT=1 tesseract "$png" - "$@" 2>/dev/null
}

# The characters of EXPECTED, in order, that READ also has, as a percentage of
# EXPECTED (longest common subsequence); blanks and punctuation are ignored,
# and so is case. OCR may misread a character or two, or add a stray mark for
# an icon; a different text keeps far fewer.
text_coverage() { # expected read -> 0..100
  local LC_ALL=C.UTF-8
  local a=${1//[[:space:][:punct:]]/} b=${2//[[:space:][:punct:]]/}
  a=${a,,} b=${b,,}
  local n=${#a} m=${#b} i j c
  local -a prev cur
  ((n > 0)) || { echo 0; return; }
  for ((j = 0; j <= m; j++)); do prev[j]=0; done
  for ((i = 1; i <= n; i++)); do
    c=${a:i-1:1} cur=(0)
    for ((j = 1; j <= m; j++)); do
      if [[ $c == "${b:j-1:1}" ]]; then
        cur[j]=$((prev[j - 1] + 1))
      elif ((cur[j - 1] > prev[j])); then
        cur[j]=${cur[j - 1]}
      else
        cur[j]=${prev[j]}
      fi
    done
    prev=("${cur[@]}")
  done
  echo $((100 * prev[m] / n))
}

# The one line of large digits on an audience window (a clock or a score): the
# display draws light ink on a dark background, so the picture is turned
# dark-on-light by its brightness first. Only digits and ':' are allowed.
# An optional ImageMagick crop (WxH+X+Y) picks one label of the window.
ocr_digits() { # png [crop] -> text without blanks
  local png=$1 crop=${2:-} out=${1%.png}-digits.png
  local -a cut=()
  [[ -n $crop ]] && cut=(-crop "$crop" +repage)
  convert "$png" "${cut[@]}" -colorspace Gray -auto-level -negate -threshold 50% \
    -bordercolor white -border 10 "$out" || return 1
  ocr "$out" --psm 7 -c tessedit_char_whitelist=0123456789: | tr -d '[:space:]'
}

# The text lines of a message box above its button row (the icon may add a
# stray mark at the start of a line), read with tesseract language LANG.
# Lines with fewer than three letters or digits are marks of the icon.
ocr_box_text() { # png lang -> lines
  local png=$1 lang=$2 out=${1%.png}-text.png w h
  read -r w h < <(identify -format '%w %h\n' "$png") || return 1
  # The buttons (and the margin below them) take the lowest 36 pixels.
  convert "$png" -crop "${w}x$((h - 36))+0+0" +repage -colorspace Gray -resize 200% "$out" || return 1
  local LC_ALL=C.UTF-8 line kept
  while IFS= read -r line; do
    kept=${line//[[:space:][:punct:]]/}
    ((${#kept} >= 3)) && echo "$line"
  done < <(ocr "$out" --psm 6 -l "$lang")
  return 0
}

# What tesseract language LANG reads on the button row of a message box (the
# lower 45 %), in a few renderings (sizes and brightness cuts), one reading a
# line: a button's icon sits right beside its text, and each rendering loses a
# different few letters to it.
ocr_button_row() { # png lang -> readings
  local png=$1 lang=$2 out=${1%.png}-buttons.png w h y v size cut
  read -r w h < <(identify -format '%w %h\n' "$png") || return 1
  y=$((h * 55 / 100))
  for v in "200 40" "200 50" "200 60" "300 50"; do
    read -r size cut <<<"$v"
    convert "$png" -crop "${w}x$((h - y))+0+$y" +repage -colorspace Gray -resize "$size%" -threshold "$cut%" "$out" ||
      return 1
    ocr "$out" --psm 7 -l "$lang" | tr '\n' ' '
    echo
  done
}
