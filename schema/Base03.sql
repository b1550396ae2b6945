-- Employment types.
CREATE TABLE Base03 (
    WorkNo TEXT CONSTRAINT "WorkNo:text(4)" CHECK (length(WorkNo) <= 4),
    WorkType TEXT CONSTRAINT "WorkType:text(14)" CHECK (length(WorkType) <= 14)
);
CREATE INDEX Base03_WorkNo ON Base03 (WorkNo);
