/*
 * Keeps two values in the application's QSettings store, each under its own key. The public
 * getters and setters go through Read and Write, which open a QSettings object per call, so
 * nothing is cached here between calls.
 */
#include "diagram_settings.h"

#include <QDir>
#include <QSettings>
#include <QVariant>

namespace DiagramSettings {
namespace {

const char kOrganization[] = "Quorvella";
const char kClassic[] = "diagrama/desenho_classico";
const char kSaveFolder[] = "diagrama/pasta_das_imagens";

// A key never written yields the fallback.
QVariant Read(const char* key, const QVariant& fallback) {
  return QSettings(kOrganization, kOrganization).value(key, fallback);
}

void Write(const char* key, const QVariant& value) {
  QSettings(kOrganization, kOrganization).setValue(key, value);
}

}  // namespace

bool Classic() { return Read(kClassic, false).toBool(); }
void SetClassic(bool classic) { Write(kClassic, classic); }

QString SaveFolder() { return Read(kSaveFolder, QDir::homePath()).toString(); }
void SetSaveFolder(const QString& folder) { Write(kSaveFolder, folder); }

}  // namespace DiagramSettings
