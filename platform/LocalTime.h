#pragma once

// The system's local time with its milliseconds, field by field.
struct LocalSystemTime {
    int year = 0;
    int month = 0;
    int dayOfWeek = 0; // 0 = Sunday
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int milliseconds = 0;
};

LocalSystemTime GetLocalTime();
