-- The lab's shared archive on PostgreSQL 15, set up once by the server's administrator:
--   sudo -u postgres psql -v ON_ERROR_STOP=1 -f archiv-einrichten.sql
-- Then the owner makes the tables with the program's first call (see the README), and each tester
-- is put into the testers' role.

-- The owner of the archive's tables; only it may change them, and the program run as it makes them.
CREATE ROLE archiv_eigner LOGIN;
-- The testers: they may read records and put new ones in, never change or remove one.
CREATE ROLE archiv_pruefer NOLOGIN;

CREATE DATABASE waegen OWNER archiv_eigner ENCODING 'UTF8' TEMPLATE template0;
\connect waegen
REVOKE ALL ON DATABASE waegen FROM PUBLIC;
GRANT CONNECT ON DATABASE waegen TO archiv_eigner, archiv_pruefer;
REVOKE CREATE ON SCHEMA public FROM PUBLIC;
-- Every table the owner makes is readable and insertable for the testers, and nothing more.
ALTER DEFAULT PRIVILEGES FOR ROLE archiv_eigner IN SCHEMA public GRANT SELECT, INSERT ON TABLES TO archiv_pruefer;
