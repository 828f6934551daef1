#pragma once
// What the tree window keeps between runs: the drawing chosen and the folder
// pictures were last saved in.
#include <QString>

namespace DiagramSettings {

bool Classic();
void SetClassic(bool classic);

QString SaveFolder();  // the home folder until something was saved
void SetSaveFolder(const QString& folder);

}  // namespace DiagramSettings
