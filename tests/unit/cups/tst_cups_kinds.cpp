#include "CUPSManager.h"
#include "PrintCommands.h"
#include "PrinterRecords.h"
#include "Requests.h"

#include <QFile>
#include <QTest>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

/**
 * Many kinds of queues on one real server: what the facade says of each is what the server's whole
 * answer says, and what the system's own commands say.
 */

using IppTool::Record;

using namespace PrintCommands;
using namespace PrinterRecords;

namespace
{
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

/** As long as the server lets a name be. */
QString longName()
{
    return QString(127, u'n');
}

/** Where the server's own queues can be reached as those of a printer in the network. */
QString networkUri(const char *queue)
{
    QString host = qEnvironmentVariable("CUPS_SERVER");
    host.replace(u'/', QStringLiteral("%2F"));
    return QStringLiteral("ipp://%1/printers/%2").arg(host, text(queue));
}

bool lpadmin(const QStringList &arguments)
{
    return result(QStringLiteral("lpadmin"), arguments).status == 0;
}

/** Makes a printer, or changes it. */
bool makePrinter(const QString &name, const QStringList &settings)
{
    return lpadmin(QStringList{text("-p"), name, text("-E")} + settings);
}

bool makeClass(const char *name, const QStringList &members)
{
    for (const QString &member : members) {
        if (!lpadmin({text("-p"), member, text("-c"), text(name)}))
            return false;
    }
    return true;
}

/** A queue that the server makes for a printer in the network, for as long as somebody uses it. */
bool makeTemporary(const char *name)
{
    const IppTool::Reply reply =
        IppTool::ask("CUPS-Create-Local-Printer",
                     {text("uri printer-uri ipp://localhost/\nGROUP printer-attributes-tag\n"
                           "ATTR name printer-name ") +
                          text(name),
                      IppTool::uriAttribute("device-uri", networkUri("Laser"))});
    return reply.status == text("successful-ok");
}

QMap<QString, CUPSPrinter> printers()
{
    QMap<QString, CUPSPrinter> all;
    _CUPS->getPrinters(all, 0, 0, nullptr);
    return all;
}

QMap<QString, ClassInfo> classes()
{
    QMap<QString, ClassInfo> all;
    _CUPS->getClasses(all);
    return all;
}

/** The names that the server gives, without the program's own code. */
QStringList toldNames(const char *operation)
{
    QStringList names;
    const auto reply = IppTool::ask(operation, {text("keyword requested-attributes printer-name")});
    for (const Record &record : reply.records)
        names.append(record.value(text("printer-name")));
    names.sort();
    return names;
}

/** A printer in the network that accepts a connection and takes nothing. */
class SilentPrinter
{
public:
    SilentPrinter()
    {
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto *const generic = reinterpret_cast<sockaddr *>(&address);
        if (bind(m_socket, generic, size) == 0 && listen(m_socket, 1) == 0 &&
            getsockname(m_socket, generic, &size) == 0)
            m_port = ntohs(address.sin_port);
    }
    SilentPrinter(const SilentPrinter &) = delete;
    SilentPrinter &operator=(const SilentPrinter &) = delete;
    ~SilentPrinter() { close(m_socket); }
    /** 0 where there could be none. */
    int port() const { return m_port; }

private:
    int m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int m_port = 0;
};
} // namespace

class TestCupsKinds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void kindsAreThere_data();
    void kindsAreThere();
    void allPrintersAreListed();
    void allClassesAreListed();
    void listedPrinters_data();
    void listedPrinters();
    void listedClasses_data();
    void listedClasses();

private:
    void makePrinters();
    void makeClasses();

    SilentPrinter m_silent;
};

void TestCupsKinds::initTestCase()
{
    QVERIFY2(lpstat("-r").startsWith(QStringLiteral("scheduler is running")),
             "this test runs in a private world");
    const QString programs =
        qEnvironmentVariable("VESK_WORLD") + QStringLiteral("/lib/cups/backend/");
    for (const char *scheme : {"ipp", "socket", "lpd"})
        QVERIFY(QFile::link(QStringLiteral("/usr/lib/cups/backend/") + text(scheme),
                            programs + text(scheme)));
    makePrinters();
    makeClasses();
}

/** The server deletes the temporary queue when nobody has used it for a minute. */
void TestCupsKinds::init()
{
    const auto visitor = [] { return IppTool::printer(text("ipp://localhost/printers/Visitor")); };
    if (visitor().status == text("client-error-not-found"))
        QVERIFY(makeTemporary("Visitor"));
    QTRY_COMPARE_WITH_TIMEOUT(visitor().records.constFirst().value(text("printer-state")),
                              text("idle"), 20'000);
}

void TestCupsKinds::cleanupTestCase()
{
    run("cancel -a");
}

void TestCupsKinds::makePrinters()
{
    const auto device = [](const char *uri) { return QStringList{text("-v"), text(uri)}; };
    const auto driver = [](const char *name) { return QStringList{text("-m"), text(name)}; };
    QVERIFY(makePrinter(text("PostScript"), device("socket://printer.example:9100") +
                                                driver("drv:///sample.drv/generic.ppd")));
    QVERIFY(makePrinter(text("Labels"), device("lpd://printer.example/queue") +
                                            driver("drv:///sample.drv/zebra.ppd")));
    QVERIFY(makePrinter(text("Braille"),
                        device("file:/dev/null") + driver("drv:///generic-brf.drv/gen-brf.ppd")));
    QVERIFY(makePrinter(longName(), device("lpd://printer.example/long") +
                                        driver("drv:///sample.drv/generpcl.ppd")));
    QVERIFY(makePrinter(text("a&b;c(d)"), device("ipp://somebody:secret@printer.example/ipp")));
    QVERIFY(makePrinter(text("Zoë"),
                        device("file:/dev/null") + QStringList{text("-D"), text("Größe „XL“, 大判"),
                                                               text("-L"), text("Гараж")}));
    QVERIFY(makePrinter(text("Defaults"),
                        device("file:/dev/null") + driver("drv:///sample.drv/generpcl.ppd") +
                            QStringList{text("-o"), text("job-sheets-default=classified,secret"),
                                        text("-o"), text("copies-default=7"), text("-o"),
                                        text("media-default=iso_a5_148x210mm"), text("-o"),
                                        text("orientation-requested-default=5"), text("-o"),
                                        text("printer-is-shared=true"), text("-u"),
                                        text("deny:nobody")}));
    QVERIFY(makePrinter(text("Quota"), device("file:/dev/null") +
                                           QStringList{text("-o"), text("job-quota-period=60"),
                                                       text("-o"), text("job-page-limit=3")}));
    QVERIFY(makePrinter(
        text("Ipp"), QStringList{text("-v"), networkUri("Photo"), text("-m"), text("everywhere")}));
    QVERIFY(makePrinter(text("Repair"), device("file:/dev/null")));
    QVERIFY(!run("cupsdisable Repair").isNull());
    QVERIFY(!run("cupsreject -r full Repair").isNull());
    QVERIFY(makePrinter(text("Gone"), device("file:/dev/null")));
    QVERIFY(m_silent.port() != 0);
    QVERIFY(makePrinter(
        text("Busy"), {text("-v"), QStringLiteral("socket://127.0.0.1:%1").arg(m_silent.port())}));
    QVERIFY(queueJob("Busy", QCoreApplication::applicationFilePath()) != 0);
}

void TestCupsKinds::makeClasses()
{
    QVERIFY(makeClass("One", {longName()}));
    QVERIFY(makeClass("Mixed", {text("Zoë"), text("a&b;c(d)"), text("Ipp"), text("Repair")}));
    QVERIFY(makeClass("Closed", {text("Laser")}));
    QVERIFY(!run("cupsdisable -r moved Closed").isNull());
    QVERIFY(!run("cupsreject Closed").isNull());
    QVERIFY(makeClass("Empty", {text("Gone")}));
    QVERIFY(lpadmin({text("-x"), text("Gone")}));
    QVERIFY(lpadmin({text("-p"), text("One"), text("-D"), text("Nur einer, für „später“")}));
}

void TestCupsKinds::kindsAreThere_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("value");
    const auto row = [](const char *name, const char *attribute, const char *value) {
        QTest::addRow("%s %s", name, attribute) << text(name) << text(attribute) << text(value);
    };
    row("Visitor", "printer-is-temporary", "true");
    row("Ipp", "printer-is-temporary", "false");
    row("Busy", "printer-state", "processing");
    row("Repair", "printer-state", "stopped");
    row("Repair", "printer-is-accepting-jobs", "false");
    row("Repair", "printer-state-message", "full");
    row("Defaults", "copies-default", "7");
    row("Defaults", "orientation-requested-default", "reverse-landscape");
    row("Defaults", "job-sheets-default", "classified,secret");
    row("Quota", "job-page-limit", "3");
    row("Zoë", "printer-info", "Größe „XL“, 大判");
    row("a&b;c(d)", "device-uri", "ipp://printer.example/ipp");
}

/** So that the comparisons below are about what they say. */
void TestCupsKinds::kindsAreThere()
{
    QFETCH(QString, name);
    QFETCH(QString, attribute);
    QFETCH(QString, value);
    const auto told = [&] {
        return IppTool::printer(printers().value(name).attributes.uri)
            .records.constFirst()
            .value(attribute);
    };
    QTRY_COMPARE_WITH_TIMEOUT(told(), value, 20'000);
}

void TestCupsKinds::allPrintersAreListed()
{
    QCOMPARE(QStringList(printers().keys()), toldNames("CUPS-Get-Printers"));
    QCOMPARE(printers().size(), 22);
}

void TestCupsKinds::allClassesAreListed()
{
    QCOMPARE(QStringList(classes().keys()), toldNames("CUPS-Get-Classes"));
    QCOMPARE(classes().size(), 5);
    QCOMPARE(classes().value(text("Empty")).memberNames, QStringList());
}

void TestCupsKinds::listedPrinters_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : toldNames("CUPS-Get-Printers"))
        QTest::addRow("%s", qPrintable(name)) << name;
}

void TestCupsKinds::listedPrinters()
{
    QFETCH(QString, name);
    const PrinterInfo listed = printers().value(name).attributes;
    Requests::GetPrinters wholeRequest(0, 0);
    QCOMPARE(described(listed), recordsOf<PrinterInfo>(wholeRequest).value(name));
    QCOMPARE(listed.isDefault, name == text("Laser"));

    CUPSPrinter found;
    QVERIFY(_CUPS->findPrinter(name, found, false));
    QCOMPARE(described(found.attributes), described(listed));
    QCOMPARE(found.attributes.isDefault, listed.isDefault);
    QVERIFY(_CUPS->getPrinterAttributes(listed.uri.toUtf8().constData(), found));
    QCOMPARE(described(found.attributes), described(listed));
    QCOMPARE(differences(listed, IppTool::printer(listed.uri).records.constFirst()), QStringList());
}

void TestCupsKinds::listedClasses_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : toldNames("CUPS-Get-Classes"))
        QTest::addRow("%s", qPrintable(name)) << name;
}

void TestCupsKinds::listedClasses()
{
    QFETCH(QString, name);
    const ClassInfo listed = classes().value(name);
    Requests::GetClasses wholeRequest;
    QCOMPARE(described(listed), recordsOf<ClassInfo>(wholeRequest).value(name));

    ClassInfo found;
    QVERIFY(_CUPS->findClass(name, found));
    QCOMPARE(described(found), described(listed));
    const Record told = IppTool::printer(listed.uri).records.constFirst();
    QCOMPARE(differences(listed, told), QStringList());
    QCOMPARE(listed.memberNames.join(u','), told.value(text("member-names")));
    QCOMPARE(listed.memberUris.join(u','), told.value(text("member-uris")));
}

QTEST_GUILESS_MAIN(TestCupsKinds)
#include "tst_cups_kinds.moc"
