-- The leave-rule sets, delivered with the file and edited by no window.
CREATE TABLE Syst03 (
    SuitNo TEXT CONSTRAINT "SuitNo:text(1)" CHECK (length(SuitNo) <= 1),
    SuitRule TEXT
);
CREATE INDEX Syst03_SuitNo ON Syst03 (SuitNo);
