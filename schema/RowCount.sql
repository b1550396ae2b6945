-- The number of rows of the tables that grow by thousands of rows a day, kept in step by
-- triggers, so that a grid over a whole table shows its record count without counting millions
-- of rows. Each count is exact at every moment: the triggers run inside the statement that
-- changes the table and roll back with it.
CREATE TABLE RowCount (
    TableName TEXT,
    Rows INTEGER NOT NULL DEFAULT 0
);
INSERT INTO RowCount (TableName, Rows) SELECT 'Atte01', count(*) FROM Atte01;
INSERT INTO RowCount (TableName, Rows) SELECT 'Atte02', count(*) FROM Atte02;
INSERT INTO RowCount (TableName, Rows) SELECT 'Atte03', count(*) FROM Atte03;
CREATE TRIGGER Atte01_RowCount_insert AFTER INSERT ON Atte01 BEGIN UPDATE RowCount SET Rows = Rows + 1 WHERE TableName = 'Atte01'; END;
CREATE TRIGGER Atte01_RowCount_delete AFTER DELETE ON Atte01 BEGIN UPDATE RowCount SET Rows = Rows - 1 WHERE TableName = 'Atte01'; END;
CREATE TRIGGER Atte02_RowCount_insert AFTER INSERT ON Atte02 BEGIN UPDATE RowCount SET Rows = Rows + 1 WHERE TableName = 'Atte02'; END;
CREATE TRIGGER Atte02_RowCount_delete AFTER DELETE ON Atte02 BEGIN UPDATE RowCount SET Rows = Rows - 1 WHERE TableName = 'Atte02'; END;
CREATE TRIGGER Atte03_RowCount_insert AFTER INSERT ON Atte03 BEGIN UPDATE RowCount SET Rows = Rows + 1 WHERE TableName = 'Atte03'; END;
CREATE TRIGGER Atte03_RowCount_delete AFTER DELETE ON Atte03 BEGIN UPDATE RowCount SET Rows = Rows - 1 WHERE TableName = 'Atte03'; END;
