// SPDX-License-Identifier: GPL-3.0-or-later
// The help page of "Справка" → "Как пользоваться": it comes from the program's resources, speaks
// of each part of the program, its pictures load and its own links lead to places on it.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "gui_test_support.h"
#include "help_dialog.h"

namespace lexivor {
namespace {

using test::ShowForm;

// The page's HTML as the resources hold it.
QString PageSource() {
  QFile file(HelpDialog::kPage.toString().mid(3));  // "qrc:/…" is ":/…" to QFile
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  return QString::fromUtf8(file.readAll());
}

// The names of the pictures the shown document holds.
QStringList PicturesOf(const QTextDocument& document) {
  QStringList names;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
      if (fragment.fragment().charFormat().isImageFormat())
        names << fragment.fragment().charFormat().toImageFormat().name();
  return names;
}

QImage Picture(QTextDocument& document, const QString& name) {
  const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(name));
  if (resource.typeId() == QMetaType::QByteArray) return QImage::fromData(resource.toByteArray());
  if (resource.typeId() == QMetaType::QPixmap) return resource.value<QPixmap>().toImage();
  return resource.value<QImage>();
}

TEST(HelpPage, ComesFromTheResourcesAndSpeaksOfEachPartOfTheProgram) {
  auto form = ShowForm();
  form->MenuUsage->trigger();
  ASSERT_TRUE(form->Help);
  EXPECT_EQ(form->Help->windowTitle(), "Как пользоваться");
  QTextBrowser* page = form->Help->Page;
  EXPECT_EQ(page->source(), HelpDialog::kPage);
  const QString text = page->toPlainText();
  ASSERT_FALSE(text.trimmed().isEmpty());
  for (const char* topic :
       {"Сетка букв", "Условия поиска", "Указать длину слова", "Указать окончание слова", "Поиск и отчёт", "Вид",
        "Словари", "Маска", "5 букв", "Набор букв", "По смыслу", "Рифма", "lexivor-cli", ".poisk", "F1", "F10", "Ctrl+O"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
  form->Help->close();
}

TEST(HelpPage, ItsPicturesLoadFromTheResources) {
  auto form = ShowForm();
  form->MenuUsage->trigger();
  ASSERT_TRUE(form->Help);
  QTextDocument& document = *form->Help->Page->document();
  const QStringList pictures = PicturesOf(document);
  EXPECT_EQ(pictures, QStringList({"window.png", "games-dialog.png"}));
  for (const QString& name : pictures) EXPECT_FALSE(Picture(document, name).isNull()) << name.toStdString();
  form->Help->close();
}

TEST(HelpPage, EveryLinkOnThePageLeadsToAPlaceOnIt) {
  const QString html = PageSource();
  QSet<QString> places;
  for (const auto& match : QRegularExpression(R"re(<a name="([^"]+)")re").globalMatch(html)) places << match.captured(1);
  int links = 0;
  for (const auto& match : QRegularExpression(R"re(<a href="#([^"]+)")re").globalMatch(html)) {
    ++links;
    EXPECT_TRUE(places.contains(match.captured(1))) << match.captured(1).toStdString();
  }
  EXPECT_GT(links, 0);
}

}  // namespace
}  // namespace lexivor
