-- Shift classes: a rotation of up to six stages of a time slot, working days and rest days.
CREATE TABLE Base05 (
    ClsNo TEXT CONSTRAINT "ClsNo:text(3)" CHECK (length(ClsNo) <= 3),
    ClassName TEXT CONSTRAINT "ClassName:text(14)" CHECK (length(ClassName) <= 14),
    TimeNo1 TEXT CONSTRAINT "TimeNo1:text(1)" CHECK (length(TimeNo1) <= 1),
    TimeDay1 INTEGER CONSTRAINT "TimeDay1:integer" CHECK (typeof(TimeDay1) IN ('integer','null')),
    TimeRest1 INTEGER CONSTRAINT "TimeRest1:integer" CHECK (typeof(TimeRest1) IN ('integer','null')),
    TimeNo2 TEXT CONSTRAINT "TimeNo2:text(1)" CHECK (length(TimeNo2) <= 1),
    TimeDay2 INTEGER CONSTRAINT "TimeDay2:integer" CHECK (typeof(TimeDay2) IN ('integer','null')),
    TimeRest2 INTEGER CONSTRAINT "TimeRest2:integer" CHECK (typeof(TimeRest2) IN ('integer','null')),
    TimeNo3 TEXT CONSTRAINT "TimeNo3:text(1)" CHECK (length(TimeNo3) <= 1),
    TimeDay3 INTEGER CONSTRAINT "TimeDay3:integer" CHECK (typeof(TimeDay3) IN ('integer','null')),
    TimeRest3 INTEGER CONSTRAINT "TimeRest3:integer" CHECK (typeof(TimeRest3) IN ('integer','null')),
    TimeNo4 TEXT CONSTRAINT "TimeNo4:text(1)" CHECK (length(TimeNo4) <= 1),
    TimeDay4 INTEGER CONSTRAINT "TimeDay4:integer" CHECK (typeof(TimeDay4) IN ('integer','null')),
    TimeRest4 INTEGER CONSTRAINT "TimeRest4:integer" CHECK (typeof(TimeRest4) IN ('integer','null')),
    TimeNo5 TEXT CONSTRAINT "TimeNo5:text(1)" CHECK (length(TimeNo5) <= 1),
    TimeDay5 INTEGER CONSTRAINT "TimeDay5:integer" CHECK (typeof(TimeDay5) IN ('integer','null')),
    TimeRest5 INTEGER CONSTRAINT "TimeRest5:integer" CHECK (typeof(TimeRest5) IN ('integer','null')),
    TimeNo6 TEXT CONSTRAINT "TimeNo6:text(1)" CHECK (length(TimeNo6) <= 1),
    TimeDay6 INTEGER CONSTRAINT "TimeDay6:integer" CHECK (typeof(TimeDay6) IN ('integer','null')),
    TimeRest6 INTEGER CONSTRAINT "TimeRest6:integer" CHECK (typeof(TimeRest6) IN ('integer','null')),
    ChkHoli INTEGER NOT NULL DEFAULT 0 CONSTRAINT "ChkHoli:yesno" CHECK (ChkHoli IN (0, 1))
);
CREATE INDEX Base05_ClsNo ON Base05 (ClsNo);
