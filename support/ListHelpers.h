#pragma once

class QComboBox;

// Drop lists with the key in each entry's item data. Filling chooses no
// entry: a DropList keeps its value and shows that entry, if any.

// Appends "English (United States)" (en_US), "Chinese (Traditional, Taiwan)"
// (zh_TW) and "Chinese (Simplified, China)" (zh_CN), names translated now;
// the list is not cleared first.
void FillLanguageList(QComboBox& list);
// Replaces the entries by letter codes, each its own key: an empty entry when
// withEmpty, then A to Z, then for groups of 2 or more the two-letter codes
// AA to AZ, BA to BZ ... for groups - 1 first letters (past Z the first
// character goes on through the following character codes).
void FillAlphabetList(QComboBox& list, int groups, bool withEmpty);
