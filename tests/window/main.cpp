#include <QApplication>

#include <gmock/gmock.h>

// Widgets need the application object before any test makes a window.
int main(int argc, char* argv[])
{
    // Discovery and runs alike must work without a display, on the tests' small screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", ZUPEL_TEST_PLATFORM);
    }
    QApplication app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
