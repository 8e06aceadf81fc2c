#include "RecordsTestKit.h"

#include "platform/Clock.h"
#include "records/ChildRecords.h"
#include "records/DailyRecordTable.h"
#include "records/DailyRecords.h"
#include "records/DbDate.h"
#include "records/EnrollmentTable.h"
#include "records/PaymentTable.h"
#include "records/RecordsSchema.h"
#include "records/StaffTable.h"
#include "records/TimeSheetTable.h"
#include "settings/ProgramState.h"
#include "support/DatabaseFile.h"
#include "support/ScriptedPrompt.h"
#include "support/TuitionWeeks.h"

#include <QDir>
#include <QFile>
#include <limits>

namespace {

void AddChildRow(EnrollmentTable& set, const QString& name, const QString& mother = {})
{
    if (!set.IsOpen())
        set.Open();
    set.AddNew();
    set.m_ChildName = name;
    set.m_Mother = mother;
    set.Update();
}

QStringList Names(EnrollmentTable& set)
{
    QStringList names;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext())
        names << set.m_ChildName;
    return names;
}

} // namespace

TEST_P(EachEngineTest, SelectionsFollowTheirNameRules)
{
    EnsureRecordsDatabase();
    EnrollmentTable children;
    for (const char* name : {"Amy", "AAA", "Ben", "Amy"})
        AddChildRow(children, QString::fromLatin1(name));
    for (const char* name : {"Amy", "Ben", "Cleo"})
        StoreTuitionWeek(TuitionWeekOf(QString::fromLatin1(name), QDate(2024, 3, 4), 3, 0));

    children.SelectChild(QStringLiteral("All"));
    EXPECT_EQ(children.GetRecordCount(), 4);
    children.SelectChild(QStringLiteral("AAA"));   // only the child literally so named
    EXPECT_EQ(Names(children), QStringList{QStringLiteral("AAA")});
    children.SelectChild(QStringLiteral("Amy"));
    EXPECT_EQ(children.GetRecordCount(), 2);
    // A name with quotes is an ordinary name.
    AddChildRow(children, QStringLiteral("Liam O'Brien"));
    AddChildRow(children, QStringLiteral("x' OR '1'='1"));
    children.SelectChild(QStringLiteral("Liam O'Brien"));
    EXPECT_EQ(Names(children), QStringList{QStringLiteral("Liam O'Brien")});
    children.SelectChild(QStringLiteral("x' OR '1'='1"));
    EXPECT_EQ(children.GetRecordCount(), 1);

    PaymentTable payments;
    payments.SelectChild(QStringLiteral("AAA"));
    EXPECT_EQ(payments.GetRecordCount(), 3);
    payments.SelectChild(QStringLiteral("Ben"));
    EXPECT_EQ(payments.GetRecordCount(), 1);

    Inspect(QStringLiteral("INSERT INTO \"EmployeeInfo\" (\"Name\") VALUES ('Dora'), ('Eve')"));
    Inspect(QStringLiteral("INSERT INTO \"EmployeeTimeTable\" (\"Name\") VALUES ('Dora')"));
    StaffTable staff;
    staff.SelectStaff(QStringLiteral("aLL"));
    EXPECT_EQ(staff.GetRecordCount(), 2);
    TimeSheetTable sheets;
    sheets.SelectStaff(QString());
    EXPECT_EQ(sheets.GetRecordCount(), 0);
    sheets.SelectStaff(QStringLiteral("Dora"));
    EXPECT_EQ(sheets.GetRecordCount(), 1);
}

TEST_P(EachEngineTest, ATextWiderThanItsColumnIsRefusedAndNothingIsWritten)
{
    EnsureRecordsDatabase();
    PaymentTable payments;
    payments.Open();
    payments.AddNew();
    payments.m_ChildName = QString(51, QLatin1Char('n'));
    payments.m_WeeklyFee = 100;
    try {
        payments.Update();
        FAIL() << "a 51-character name went into a 50-character column";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.Message().contains(QLatin1String("ChildName")));
    }
    EXPECT_EQ(CountRows(RecordsSchema::kChildPayment), 0);

    // An edit that overflows leaves the stored row as it was.
    EnrollmentTable children;
    AddChildRow(children, QStringLiteral("Amy"));
    children.SelectChild(QString());
    children.MoveFirst();
    children.Edit();
    children.m_Mother = QStringLiteral("Mia");
    children.m_Note = QString(256, QLatin1Char('x'));
    EXPECT_THROW(children.Update(), DatabaseError);
    EXPECT_EQ(Inspect(QStringLiteral("SELECT \"Mother\" FROM \"ChildEnrollmentInformation\""))[0].value(0)
                  .toString(), QString());
}

TEST_P(EachEngineTest, EditAndDeleteReachOnlyTheCurrentRowAndNeedOne)
{
    EnsureRecordsDatabase();
    EnrollmentTable set;
    AddChildRow(set, QStringLiteral("Amy"), QStringLiteral("first"));
    AddChildRow(set, QStringLiteral("Amy"), QStringLiteral("second"));
    set.Close();

    set.SelectChild(QStringLiteral("Amy"));
    set.MoveFirst();
    EXPECT_EQ(set.m_Mother, QStringLiteral("first"));
    set.MoveNext();
    set.Edit();
    set.m_Mother = QStringLiteral("changed");
    set.Update();
    set.MoveFirst();
    set.Delete();

    const auto rows = Inspect(QStringLiteral("SELECT \"Mother\" FROM \"ChildEnrollmentInformation\""));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value(0).toString(), QStringLiteral("changed"));

    // Without a current row writes are refused; AddNew starts from the defaults.
    set.SelectChild(QStringLiteral("Nobody"));
    EXPECT_THROW(set.Edit(), DatabaseError);
    EXPECT_THROW(set.Delete(), DatabaseError);
    EXPECT_THROW(set.Update(), DatabaseError);
    set.m_EnrollType = 3;
    set.m_ChildName = QStringLiteral("left over");
    set.AddNew();
    EXPECT_EQ(set.m_EnrollType, 5);
    EXPECT_TRUE(set.m_ChildName.isEmpty());
    set.Close();
    EXPECT_THROW(set.AddNew(), DatabaseError);
}

TEST_P(EachEngineTest, AnEditOfARowAnotherSeatChangedOrDeletedIsRefusedAndLosesNothing)
{
    EnsureRecordsDatabase();
    EnrollmentTable first;
    EnrollmentTable second;
    AddChildRow(first, QStringLiteral("Amy"), QStringLiteral("Mia"));
    for (EnrollmentTable* seat : {&first, &second}) {
        seat->SelectChild(QStringLiteral("Amy"));
        seat->Edit();
    }
    first.m_Mother = QStringLiteral("Ann");
    first.Update();
    second.m_Father = QStringLiteral("Tom");
    try {
        second.Update();
        FAIL() << "an edit overwrote another seat's change";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.Message().contains(QLatin1String("changed on another computer")))
            << error.Message().toStdString();
    }
    EXPECT_EQ(second.m_Mother, QStringLiteral("Ann"));   // the set shows the other change
    EXPECT_TRUE(second.m_Father.isEmpty());
    second.Edit();
    second.m_Father = QStringLiteral("Tom");
    second.Update();
    const auto row = Inspect(QStringLiteral(
        "SELECT \"Mother\", \"Father\" FROM \"ChildEnrollmentInformation\""));
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0].value(0).toString() + row[0].value(1).toString(), QStringLiteral("AnnTom"));

    Inspect(QStringLiteral("DELETE FROM \"ChildEnrollmentInformation\""));
    first.Edit();
    first.m_Note = QStringLiteral("late");
    EXPECT_THROW(first.Update(), DatabaseError);
    EXPECT_TRUE(first.IsEOF());
    EXPECT_EQ(CountRows(RecordsSchema::kChildEnrollment), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, EachEngineTest, EachRecordsEngine(), RecordsEngineName);

TEST_F(RecordsTest, EngineErrorsAreReportedWithTheEngineTextAndNoFolderOpensNothing)
{
    Program().programDir.clear();
    StaffTable staff;
    staff.SelectStaff(QStringLiteral("All"));
    EXPECT_FALSE(staff.IsOpen());
    TimeSheetTable sheets;
    sheets.SelectStaff(QStringLiteral("Dora"));
    EXPECT_FALSE(sheets.IsOpen());
    Program().programDir = m_home.Path();

    EnrollmentTable set;
    // No file: opening does not create one.
    EXPECT_FALSE(ReportDatabaseErrors([&] { set.Open(); }));
    EXPECT_FALSE(QFile::exists(DatabaseFile()));

    WriteBrokenDatabase(BrokenDatabaseOfKind("garbage"), DatabaseFile());
    EXPECT_FALSE(ReportDatabaseErrors([&] { set.SelectChild(QStringLiteral("Amy")); }));
    EXPECT_FALSE(ReportDatabaseErrors([] { EnsureRecordsDatabase(); }));
    ASSERT_EQ(m_home.Prompt().Texts().size(), 3);
    EXPECT_TRUE(m_home.Prompt().Texts()[1].contains(QLatin1String("not a database")))
        << qPrintable(m_home.Prompt().Texts()[1]);
}

TEST_F(RecordsTest, HostileStoredValuesBecomeSoundMembers)
{
    EnsureRecordsDatabase();
    Inspect(QStringLiteral(
        "INSERT INTO ChildEnrollmentInformation (ChildName, Birthday, EnrollDate, EnrollType, "
        "PayFromGovernment, Mother) VALUES ('Amy', 'not a date', 1e300, 9e18, 'abc', 42)"));
    Inspect(QStringLiteral("INSERT INTO ChildEnrollmentInformation (ChildName, EnrollType) "
                           "VALUES (X'00ff', -9e18)"));
    EnrollmentTable set;
    set.SelectChild(QString());
    set.MoveFirst();
    EXPECT_FALSE(set.m_Birthday.IsValid());
    EXPECT_FALSE(set.m_EnrollDate.IsValid());
    EXPECT_EQ(set.m_EnrollType, std::numeric_limits<qint32>::max());
    EXPECT_EQ(set.m_PayFromGovernment, 0);
    EXPECT_EQ(set.m_Mother, QStringLiteral("42"));
    set.MoveNext();
    EXPECT_EQ(set.m_EnrollType, std::numeric_limits<qint32>::min());
}

TEST_F(RecordsTest, FollowsTheApplicationFolderToAnotherFile)
{
    EnsureRecordsDatabase();
    EnrollmentTable set;
    AddChildRow(set, QStringLiteral("Amy"));
    set.Close();

    TempHome other;   // another folder, as after --home
    EnsureRecordsDatabase();
    set.SelectChild(QString());
    EXPECT_EQ(set.GetRecordCount(), 0);
    EXPECT_TRUE(RecordsDatabase::Shared().Path().startsWith(other.Path()));
}

TEST_F(RecordsTest, ReadingLeavesAFileItDidNotMakeAsItIs)
{
    // Made by another program: no name index, the engine's default journal.
    for (const RecordsSchema::TableDef& table : RecordsSchema::Tables())
        Inspect(FileTableSql(table.name));
    Inspect(QStringLiteral("INSERT INTO ChildEnrollmentInformation (ChildName) VALUES ('Amy')"));
    const QByteArray before = BytesOf(DatabaseFile());
    const auto layout = [this] {
        return QStringList{
            Inspect(QStringLiteral("PRAGMA journal_mode"))[0].value(0).toString(),
            Inspect(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index'"))
                [0].value(0).toString()};
    };

    EnrollmentTable children;
    children.SelectChild(QString());
    EXPECT_EQ(children.GetRecordCount(), 1);
    PaymentTable payments;
    payments.SelectChild(QStringLiteral("Amy"));
    EXPECT_FALSE(RecordsDatabase::Shared().IsWritable());
    RecordsDatabase::Shared().Close();
    EXPECT_EQ(BytesOf(DatabaseFile()), before);

    // A write adds its row and nothing else; the program's own create-or-upgrade does.
    AddChildRow(children, QStringLiteral("Ben"));
    EXPECT_TRUE(RecordsDatabase::Shared().IsWritable());
    EXPECT_EQ(layout(), QStringList({"delete", "0"}));
    EnsureRecordsDatabase();
    EXPECT_EQ(layout(), QStringList({"wal", "6"}));
    EXPECT_EQ(CountRows(RecordsSchema::kChildEnrollment), 2);
}

class BrokenDatabaseTest : public RecordsTest,
                           public ::testing::WithParamInterface<BrokenDatabase>
{
};

TEST_P(BrokenDatabaseTest, ReadingSaysWhatIsWrongAndChangesNothing)
{
    WriteBrokenDatabase(GetParam(), DatabaseFile());
    const QByteArray before = BytesOf(DatabaseFile());
    PaymentTable payments;
    try {
        payments.SelectChild(QStringLiteral("Ann"));
        ADD_FAILURE() << "read as if sound";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.Message().contains(QLatin1String(GetParam().problem)))
            << error.Message().toStdString();
        EXPECT_TRUE(error.Message().contains(QDir::toNativeSeparators(DatabaseFile())));
    }
    EXPECT_THROW(EnsureRecordsDatabase(), DatabaseError);
    RecordsDatabase::Shared().Close();
    EXPECT_EQ(BytesOf(DatabaseFile()), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BrokenDatabaseTest, ::testing::ValuesIn(BrokenDatabases()),
                         BrokenDatabaseName);

namespace {

DailyRecord Day(const QString& child, const QDate& date, const QString& who = {})
{
    DailyRecord record;
    record.childName = child;
    record.date = date;
    record.pickup = who;
    return record;
}

class DailyRecordsTest : public EachEngineTest
{
protected:
    DailyRecordsTest()
    {
        EnsureRecordsDatabase();
        Clock::SetNow(QDateTime(QDate(2026, 12, 1), QTime(0, 30), Qt::UTC));
    }

    std::vector<qint32> ListedIndexes(const QString& child)
    {
        std::vector<qint32> indexes;
        for (const DailyRecord& record :
             DailyRecords::MonthRecords(m_set, child, Clock::TodayUtc()))
            indexes.push_back(record.index);
        return indexes;
    }

    DailyRecordTable m_set;
};

} // namespace

TEST(ChildRecordsText, DailyPbgTextItsWayBackAndTheClassFoldersOwnSpelling)
{
    EXPECT_EQ(ChildRecords::PbgText(12.345), QStringLiteral("   12.35"));
    EXPECT_EQ(ChildRecords::ParseAmount(QStringLiteral("abc")), 0);
    EXPECT_EQ(ChildRecords::ParseAmount(QStringLiteral("    10.50")), 10.5);
    EXPECT_EQ(ChildRecords::ParseAmount(QStringLiteral(".5")), 0.5);
    EXPECT_EQ(ChildRecords::ParseAmount(QStringLiteral("1e999")), 0);
    EXPECT_EQ(ChildRecords::ParseAmount(QStringLiteral("10,50")), 10);

    EXPECT_FALSE(ChildRecords::IsChildFolderName(QStringLiteral("AAA")));
    EXPECT_TRUE(ChildRecords::IsChildFolderName(QStringLiteral("aaa")));
}

TEST_P(DailyRecordsTest, OnlyTheCurrentUtcMonthIsListed)
{
    const QString amy = QStringLiteral("Amy");
    DailyRecords::AddRecord(m_set, Day(amy, QDate(2026, 11, 30)));   // last month
    DailyRecords::AddRecord(m_set, Day(amy, QDate(2026, 12, 1)));
    DailyRecords::AddRecord(m_set, Day(amy, QDate(2025, 12, 15)));   // a year ago
    DailyRecords::AddRecord(m_set, Day(QStringLiteral("Ben"), QDate(2026, 12, 2)));
    DailyRecords::AddRecord(m_set, Day(amy, QDate(2026, 12, 31)));
    EXPECT_EQ(ListedIndexes(amy), (std::vector<qint32>{2, 5}));
    EXPECT_EQ(CountRows(RecordsSchema::kChildDailyRecord), 5);
}

TEST_P(DailyRecordsTest, EditAndDeleteReachOnlyTheNamedChildsRow)
{
    const QDate today = Clock::TodayUtc();
    DailyRecords::AddRecord(m_set, Day(QStringLiteral("Amy"), today));
    DailyRecords::AddRecord(m_set, Day(QStringLiteral("Ben"), today, QStringLiteral("Father")));
    EXPECT_FALSE(m_set.IsOpen());

    DailyRecord record = Day(QStringLiteral("Amy"), today, QStringLiteral("Aunt Jo"));
    record.index = 2;   // Ben's row is not Amy's
    EXPECT_FALSE(DailyRecords::UpdateRecord(m_set, record));
    EXPECT_FALSE(DailyRecords::DeleteRecord(m_set, QStringLiteral("Amy"), 2));
    const auto ben = DailyRecords::MonthRecords(m_set, QStringLiteral("Ben"), today);
    ASSERT_EQ(ben.size(), 1u);
    EXPECT_EQ(ben[0].pickup, QStringLiteral("Father"));
}

INSTANTIATE_TEST_SUITE_P(Engines, DailyRecordsTest, EachRecordsEngine(), RecordsEngineName);

TEST(DatabaseLocationTest, AddressesReadBackAsWrittenAndMistakesSayWhatIsWrong)
{
    struct Case
    {
        const char* url;
        const char* parts;   // host|port|database|user|password, or a part of the refusal
    };
    const Case cases[] = {
        {"postgresql://me@db.local/wrn", "db.local|5432|wrn|me|"},
        {"postgres://me:s%40cret@10.0.0.2:5433/wrn", "10.0.0.2|5433|wrn|me|s@cret"},
        {"postgresql://me@%2Ftmp%2Fpg%251:6000/w%20rn", "/tmp/pg%1|6000|w rn|me|"},
        {"mysql://me@h/wrn", "postgresql://user@host:port/database"},
        {"postgresql://me@h:99999/wrn", "port must be a number"},
        {"postgresql://me@h/", "names no database"},
        {"postgresql://h/wrn", "names no user"},
        {"postgresql://me:s3cret@h:99999/wrn", "\"postgresql://me:…@h:99999/wrn\""},
    };
    for (const Case& c : cases) {
        const QString url = QString::fromLatin1(c.url);
        try {
            const DatabaseLocation location = DatabaseLocation::FromUrl(url);
            EXPECT_EQ(QStringList({location.Host(), QString::number(location.Port()),
                                   location.Database(), location.User(), location.Password()})
                          .join(QLatin1Char('|')),
                      QString::fromLatin1(c.parts)) << c.url;
            EXPECT_EQ(DatabaseLocation::FromUrl(location.Url(true)), location) << c.url;
            EXPECT_FALSE(location.Url().contains(QLatin1String("cret"))) << c.url;
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(error.Message().contains(QString::fromUtf8(c.parts)))
                << c.url << ": " << error.Message().toStdString();
        }
    }
    EXPECT_FALSE(DatabaseLocation::FromUrl(QStringLiteral("  ")).IsServer());

    // Trying a server that is not there says so; this computer always answers.
    EXPECT_TRUE(RecordsDatabase::TestConnection({}).startsWith(QLatin1String("SQLite 3.")));
    try {
        RecordsDatabase::TestConnection(DatabaseLocation::Server(
            QStringLiteral("127.0.0.1"), 1, QStringLiteral("wrn"), QStringLiteral("me")));
        ADD_FAILURE() << "a closed port answered";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.Message().contains(QLatin1String("cannot be reached")));
    }
}

TEST(DbDateTest, CountsDaysFrom1899AndTextsGoBothWaysWhileNoDateShowsMinusOne)
{
    EXPECT_EQ(DbDate::FromDate(QDate(1899, 12, 30)).Days(), 0);
    EXPECT_EQ(DbDate::FromDate(QDate(2024, 2, 29)).Days(), 45351);
    EXPECT_EQ(DbDate(45351.75).DateTime(), QDateTime(QDate(2024, 2, 29), QTime(18, 0), Qt::UTC));
    // Before the base day the fraction still counts forward from midnight.
    const QDateTime morning(QDate(1899, 12, 29), QTime(6, 0), Qt::UTC);
    EXPECT_EQ(DbDate(-1.25).DateTime(), morning);
    EXPECT_DOUBLE_EQ(DbDate::FromDateTime(morning).Days(), -1.25);

    for (const DbDate& date :
         {DbDate(std::numeric_limits<double>::quiet_NaN()), DbDate(1e300), DbDate(-1e7),
          DbDate::FromDate(QDate())}) {
        EXPECT_FALSE(date.Date().isValid());
        EXPECT_EQ(date.PlainText(), QStringLiteral("-1--1--1"));
    }
    EXPECT_TRUE(DbDate::FromDate(QDate(9999, 12, 31)).IsValid());
    EXPECT_FALSE(DbDate::FromDate(QDate(10000, 1, 1)).IsValid());
    EXPECT_TRUE(DbDate::FromDate(QDate(100, 1, 1)).IsValid());

    const DbDate date = DbDate::FromDate(QDate(2026, 1, 5));
    EXPECT_EQ(date.PlainText(), QStringLiteral("2026-1-5"));
    EXPECT_EQ(date.PaddedText(), QStringLiteral("2026- 1- 5"));
    EXPECT_EQ(ParsePaddedDate(date.PaddedText()), QDate(2026, 1, 5));
    EXPECT_EQ(ParsePaddedDate(QStringLiteral("2026-12-31")), QDate(2026, 12, 31));
    for (const char* text : {"", "2026- 2-30", "-1--1--1", "2026-1-5x", "12345-1-1"})
        EXPECT_FALSE(ParsePaddedDate(QString::fromLatin1(text)).isValid()) << text;
}
