#pragma once

#include "CommissionCheck.h"
#include "CommissionTexts.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

class QIODevice;

// A finished (or ended) commissioning run as handed over: who checked what, where and when, and each
// check with its result.
struct CommissionReport {
    QDateTime date;
    QString installer;
    QString site;
    QString notes;
    // Language of the texts, as an HTML language code ("en", "zh", ...).
    QString languageCode = QStringLiteral("en");
    GatewayIdentity identity;
    QList<CommissionCheck> checks;

    enum class Format { Pdf, Html, Json };
    // By the file name's suffix (.pdf, .html or .htm, .json; any case); nothing for any other.
    static std::optional<Format> formatForPath(const QString& path);

    // Texts follow translate; every user text and gateway reply is escaped in the HTML.
    QByteArray toJson(const CommissionTexts::Translate& translate) const;
    QString toHtml(const CommissionTexts::Translate& translate) const;
    // A sheet to hand over, as the web page and as A4 pages made with Qt's PDF writer: the overall result
    // and the gateway first, the checks with their header on every page and no row split across pages,
    // page numbers and a block to sign. Long replies and typed texts are cut so that every cell fits a page.
    // The PDF needs a QGuiApplication (fonts); false with error set otherwise.
    bool writePdf(QIODevice* device, const CommissionTexts::Translate& translate, QString* error) const;

    // Writes the format the path's suffix names, replacing the file only once the whole report is
    // written. False with error set when the suffix is unknown or the file cannot be written.
    bool save(const QString& path, const CommissionTexts::Translate& translate, QString* error) const;
};
