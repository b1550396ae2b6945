-- Leave types.
CREATE TABLE Holi01 (
    HoliNo TEXT CONSTRAINT "HoliNo:text(2)" CHECK (length(HoliNo) <= 2),
    HoliType TEXT CONSTRAINT "HoliType:text(10)" CHECK (length(HoliType) <= 10),
    HoliDeduct INTEGER NOT NULL DEFAULT 0 CONSTRAINT "HoliDeduct:yesno" CHECK (HoliDeduct IN (0, 1)),
    Memo TEXT CONSTRAINT "Memo:text(20)" CHECK (length(Memo) <= 20)
);
CREATE INDEX Holi01_HoliNo ON Holi01 (HoliNo);
