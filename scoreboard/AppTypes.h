#pragma once

// Small integer codes shared by the control panel and the display windows.

// State of the game clock and of the attack clocks.
enum RunState { RS_IDLE = 1, RS_EXPIRED = 2, RS_PAUSED = 4, RS_RUNNING = 8 };

// Clock buttons and the clock windows' Control().
enum ClockAction { CA_START = 1, CA_PAUSE = 2, CA_RESUME = 3, CA_RESET = 4 };

// Colour codes of the display windows: the index of the colour's red
// component in the stored colour vector.
enum ColorSlot { CS_IDLE = 1, CS_RUNNING = 4, CS_PAUSE = 7, CS_BACKGROUND = 10 };

// Groups that ApplySetting applies together. A font group's number is also
// the slot of its face and height in the settings vectors.
enum SettingGroup {
    TeamAName = 1,
    TeamBName = 2,
    CountAFont = 3,
    CountBFont = 4,
    ClockFont = 5,
    CounterFont = 6,
    ScoreFont = 7,
    Colors = 8,
    Durations = 9
};

// Ends of the field: scores belong to ends.
enum End { END_LEFT = 1, END_RIGHT = 2 };

// Window ids under which set-up registers the secondary windows.
enum WindowIds { WID_CLOCK = 1, WID_SCOREBOARD = 2, WID_LEFT_ATTACK = 3, WID_RIGHT_ATTACK = 4, WID_LOGGER = 5 };

const char* AppVersionText();
