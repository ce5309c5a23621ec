// The control ids of the navigator's dialogs, as their stored templates
// (templates.cpp) give them: the navigator dialog's in the 1000s, the Full
// Text Search dialog's in the 2000s. The program and its tests, fuzz
// targets, soak walk and benchmark name the controls by these.
#pragma once

inline constexpr int kCategoryList = 1000;
inline constexpr int kIntList = 1001;
inline constexpr int kFunctionList = 1002;
inline constexpr int kEntryText = 1003;
inline constexpr int kSearchButton = 1004;
inline constexpr int kAboutButton = 1005;
inline constexpr int kExitButton = 1006;
inline constexpr int kLineUpButton = 1007;
inline constexpr int kLineDownButton = 1008;
inline constexpr int kPageUpButton = 1009;
inline constexpr int kPageDownButton = 1010;

inline constexpr int kPatternEdit = 2000;
inline constexpr int kWildcardsBox = 2001;
inline constexpr int kIgnoreCaseBox = 2002;
inline constexpr int kLocationsList = 2003;
inline constexpr int kStartButton = 2004;
inline constexpr int kSearchExitButton = 2005;
