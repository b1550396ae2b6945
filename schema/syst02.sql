-- The login accounts with their rights to the eight working windows. The password is kept
-- as a salted one-way hash.
CREATE TABLE syst02 (
    account TEXT,
    password TEXT,
    f1 INTEGER NOT NULL DEFAULT 0 CONSTRAINT "f1:yesno" CHECK (f1 IN (0, 1)),
    f2 INTEGER NOT NULL DEFAULT 0 CONSTRAINT "f2:yesno" CHECK (f2 IN (0, 1)),
    f3 INTEGER NOT NULL DEFAULT 0 CONSTRAINT "f3:yesno" CHECK (f3 IN (0, 1)),
    f4 INTEGER NOT NULL DEFAULT 0 CONSTRAINT "f4:yesno" CHECK (f4 IN (0, 1)),
    f5 INTEGER NOT NULL DEFAULT 0 CONSTRAINT "f5:yesno" CHECK (f5 IN (0, 1)),
    f6 INTEGER NOT NULL DEFAULT 0 CONSTRAINT "f6:yesno" CHECK (f6 IN (0, 1)),
    f7 INTEGER NOT NULL DEFAULT 0 CONSTRAINT "f7:yesno" CHECK (f7 IN (0, 1)),
    f8 INTEGER NOT NULL DEFAULT 0 CONSTRAINT "f8:yesno" CHECK (f8 IN (0, 1))
);
CREATE INDEX syst02_account ON syst02 (account);
