-- Organisational units.
CREATE TABLE Base02 (
    UnitNo TEXT CONSTRAINT "UnitNo:text(4)" CHECK (length(UnitNo) <= 4),
    Unit TEXT CONSTRAINT "Unit:text(30)" CHECK (length(Unit) <= 30)
);
CREATE INDEX Base02_UnitNo ON Base02 (UnitNo);
