#pragma once
// Draws pages of the page model on any painter: the preview, the printer and PDF files.
#include "platform/report/PageModel.h"

class QPainter;
class QPagedPaintDevice;

namespace Report {

// Paints one page; dotsPerMm maps the model's millimetres to the painter's device units.
void paintPage(QPainter& painter, const Page& page, double dotsPerMm);

// Sets a printer or PDF writer to the model's page size and orientation without margins, so
// that the model's millimetres are measured from the paper's corner.
void preparePageLayout(QPagedPaintDevice& device, const PageModel& model);

// Writes every page to a PDF file with the fonts embedded. "" on success, else the description.
QString writePdf(const PageModel& model, const QString& pdfPath);

}  // namespace Report
