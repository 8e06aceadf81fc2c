#pragma once

#include <QString>

// Where the records live for a run: the WRN.mdb file of the application folder on this
// computer, or a database on a PostgreSQL server that every seat of the center shares.
//
// Written and read as  postgresql://user[:password]@host[:port]/database
// Each part is percent-encoded; a host that starts with '/' is the folder of the
// server's local socket, written encoded: postgresql://me@%2Frun%2Fpostgresql:5433/wrn.
// "postgres://" is read as well. An empty host is the server's default local socket.
class DatabaseLocation
{
public:
    enum class Kind { ThisComputer, Server };

    static constexpr int kDefaultPort = 5432;

    // The WRN.mdb file of the application folder.
    DatabaseLocation() = default;
    static DatabaseLocation Server(const QString& host, int port, const QString& database,
                                   const QString& user, const QString& password = {});
    // Reads a URL as above; an empty text is this computer. Throws DatabaseError naming
    // what is wrong with any other text.
    static DatabaseLocation FromUrl(const QString& url);

    Kind GetKind() const { return m_kind; }
    bool IsServer() const { return m_kind == Kind::Server; }
    QString Host() const { return m_host; }
    int Port() const { return m_port; }
    QString Database() const { return m_database; }
    QString User() const { return m_user; }
    QString Password() const { return m_password; }
    void SetPassword(const QString& password) { m_password = password; }

    // The URL; empty for this computer. The password is left out unless asked for, so
    // the text can be shown and stored beside a password kept elsewhere.
    QString Url(bool withPassword = false) const;
    // For people: "this computer" or "wrn on host:5432 as user".
    QString ShownText() const;

    bool operator==(const DatabaseLocation& other) const = default;

private:
    Kind m_kind = Kind::ThisComputer;
    QString m_host;
    int m_port = kDefaultPort;
    QString m_database;
    QString m_user;
    QString m_password;
};
