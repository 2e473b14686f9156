// The PROJ oracle of the CRS layer's tests: reads jobs from standard input and writes PROJ's
// results to standard output, one line per point, so that one process answers a whole test.
//
//   crs SOURCE TARGET      the operation PROJ chooses between two CRSs (e.g. EPSG:4277 EPSG:27700),
//                          coordinates in their EPSG axis order and units
//   op DEFINITION          an operation by itself (EPSG:1314, or a PROJ string without spaces,
//                          pipeline steps joined by '|')
//   fwd N | inv N          then N lines "x y z": each is answered "x y z" (nan where PROJ fails)
#include <proj.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

int main() {
  PJ_CONTEXT* ctx = proj_context_create();
  proj_log_level(ctx, PJ_LOG_NONE);
  PJ* op = nullptr;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "crs" || word == "op") {
      if (op) proj_destroy(op);
      op = nullptr;
      if (word == "crs") {
        std::string source, target;
        in >> source >> target;
        op = proj_create_crs_to_crs(ctx, source.c_str(), target.c_str(), nullptr);
      } else {
        std::string definition;
        in >> definition;
        if (definition.rfind("EPSG:", 0) == 0) {
          op = proj_create_from_database(ctx, "EPSG", definition.c_str() + 5,
                                         PJ_CATEGORY_COORDINATE_OPERATION, 0, nullptr);
        } else {
          for (char& c : definition) if (c == '|') c = ' ';
          op = proj_create(ctx, definition.c_str());
        }
      }
      if (!op) std::fprintf(stderr, "proj_oracle: no operation for: %s\n", line.c_str());
    } else if (word == "fwd" || word == "inv") {
      long n = 0;
      in >> n;
      const PJ_DIRECTION direction = word == "fwd" ? PJ_FWD : PJ_INV;
      for (long k = 0; k < n && std::getline(std::cin, line); ++k) {
        double x = NAN, y = NAN, z = 0;
        std::sscanf(line.c_str(), "%lf %lf %lf", &x, &y, &z);
        PJ_COORD c = proj_coord(x, y, z, 0);
        if (op) {
          c = proj_trans(op, direction, c);
        } else {
          c = proj_coord(NAN, NAN, NAN, NAN);
        }
        if (c.v[0] == HUGE_VAL) c = proj_coord(NAN, NAN, NAN, NAN);
        std::printf("%.17g %.17g %.17g\n", c.v[0], c.v[1], c.v[2]);
      }
    }
  }
  if (op) proj_destroy(op);
  proj_context_destroy(ctx);
  return 0;
}
