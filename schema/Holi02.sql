-- Leave-granting rules: days granted per rule set, leave type and seniority band.
CREATE TABLE Holi02 (
    SuitNo TEXT CONSTRAINT "SuitNo:text(1)" CHECK (length(SuitNo) <= 1),
    HoliNo TEXT CONSTRAINT "HoliNo:text(2)" CHECK (length(HoliNo) <= 2),
    HoliYearBeg INTEGER CONSTRAINT "HoliYearBeg:integer" CHECK (typeof(HoliYearBeg) IN ('integer','null')),
    HoliYearEnd INTEGER CONSTRAINT "HoliYearEnd:integer" CHECK (typeof(HoliYearEnd) IN ('integer','null')),
    HoliDays INTEGER CONSTRAINT "HoliDays:integer" CHECK (typeof(HoliDays) IN ('integer','null'))
);
CREATE INDEX Holi02_SuitNo_HoliNo ON Holi02 (SuitNo, HoliNo);
