-- Job titles.
CREATE TABLE Base01 (
    TitleNo TEXT CONSTRAINT "TitleNo:text(4)" CHECK (length(TitleNo) <= 4),
    Title TEXT CONSTRAINT "Title:text(20)" CHECK (length(Title) <= 20)
);
CREATE INDEX Base01_TitleNo ON Base01 (TitleNo);
