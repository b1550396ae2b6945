-- Time slots, the daily working-time templates. The evaluation walks the rows in rowid
-- order and the leave-day computation falls back to the first one, so rowid order is data.
CREATE TABLE Base04 (
    TimeNo TEXT CONSTRAINT "TimeNo:text(1)" CHECK (length(TimeNo) <= 1),
    CardType INTEGER CONSTRAINT "CardType:integer" CHECK (typeof(CardType) IN ('integer','null')),
    StrIn1 TEXT CONSTRAINT "StrIn1:time" CHECK (StrIn1 IS NULL OR (length(StrIn1) = 8 AND time(StrIn1, '+0 seconds') IS StrIn1)),
    StdT1 TEXT CONSTRAINT "StdT1:time" CHECK (StdT1 IS NULL OR (length(StdT1) = 8 AND time(StdT1, '+0 seconds') IS StdT1)),
    StdT2 TEXT CONSTRAINT "StdT2:time" CHECK (StdT2 IS NULL OR (length(StdT2) = 8 AND time(StdT2, '+0 seconds') IS StdT2)),
    EndOut2 TEXT CONSTRAINT "EndOut2:time" CHECK (EndOut2 IS NULL OR (length(EndOut2) = 8 AND time(EndOut2, '+0 seconds') IS EndOut2)),
    StrIn3 TEXT CONSTRAINT "StrIn3:time" CHECK (StrIn3 IS NULL OR (length(StrIn3) = 8 AND time(StrIn3, '+0 seconds') IS StrIn3)),
    StdT3 TEXT CONSTRAINT "StdT3:time" CHECK (StdT3 IS NULL OR (length(StdT3) = 8 AND time(StdT3, '+0 seconds') IS StdT3)),
    StdT4 TEXT CONSTRAINT "StdT4:time" CHECK (StdT4 IS NULL OR (length(StdT4) = 8 AND time(StdT4, '+0 seconds') IS StdT4)),
    EndOut4 TEXT CONSTRAINT "EndOut4:time" CHECK (EndOut4 IS NULL OR (length(EndOut4) = 8 AND time(EndOut4, '+0 seconds') IS EndOut4)),
    ElstMin INTEGER CONSTRAINT "ElstMin:integer" CHECK (typeof(ElstMin) IN ('integer','null')),
    ElstType INTEGER CONSTRAINT "ElstType:integer" CHECK (typeof(ElstType) IN ('integer','null')),
    Cushion INTEGER CONSTRAINT "Cushion:integer" CHECK (typeof(Cushion) IN ('integer','null')),
    Delay INTEGER CONSTRAINT "Delay:integer" CHECK (typeof(Delay) IN ('integer','null')),
    Earlier INTEGER CONSTRAINT "Earlier:integer" CHECK (typeof(Earlier) IN ('integer','null')),
    Cushion1 INTEGER CONSTRAINT "Cushion1:integer" CHECK (typeof(Cushion1) IN ('integer','null')),
    Delay1 INTEGER CONSTRAINT "Delay1:integer" CHECK (typeof(Delay1) IN ('integer','null')),
    Earlier1 INTEGER CONSTRAINT "Earlier1:integer" CHECK (typeof(Earlier1) IN ('integer','null')),
    StdC1 INTEGER NOT NULL DEFAULT 0 CONSTRAINT "StdC1:yesno" CHECK (StdC1 IN (0, 1)),
    StdC2 INTEGER NOT NULL DEFAULT 0 CONSTRAINT "StdC2:yesno" CHECK (StdC2 IN (0, 1)),
    StdC3 INTEGER NOT NULL DEFAULT 0 CONSTRAINT "StdC3:yesno" CHECK (StdC3 IN (0, 1)),
    StdC4 INTEGER NOT NULL DEFAULT 0 CONSTRAINT "StdC4:yesno" CHECK (StdC4 IN (0, 1)),
    TimeName TEXT,
    Rest INTEGER NOT NULL DEFAULT 0 CONSTRAINT "Rest:yesno" CHECK (Rest IN (0, 1))
);
CREATE INDEX Base04_TimeNo ON Base04 (TimeNo);
