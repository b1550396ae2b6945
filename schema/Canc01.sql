-- Cancellation reasons.
CREATE TABLE Canc01 (
    CnlNo TEXT CONSTRAINT "CnlNo:text(3)" CHECK (length(CnlNo) <= 3),
    CnlName TEXT CONSTRAINT "CnlName:text(14)" CHECK (length(CnlName) <= 14),
    Memo TEXT CONSTRAINT "Memo:text(14)" CHECK (length(Memo) <= 14)
);
CREATE INDEX Canc01_CnlNo ON Canc01 (CnlNo);
