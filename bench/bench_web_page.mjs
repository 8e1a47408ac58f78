// SPDX-License-Identifier: MIT
// The web page's figures: the size of NAME.html for a document of 10,000
// bytes as stored (examples/manual.txt, lengthened), gzipped too, beside
// the Linux and DOS viewers of the same document; and how long after its
// load event, and after the start of its loading, headless Chromium shows
// the page's first screen, the median of ten loads each.
//
//   node bench/bench_web_page.mjs BUILD_DIR
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import {createRequire} from "node:module";

const build = path.resolve(process.argv[2] ?? "build");
const source = path.resolve(path.dirname(new URL(import.meta.url).pathname), "..");
const require = createRequire(path.join(source, "tests/web/package.json"));
const puppeteer = require("puppeteer-core");

const work = fs.mkdtempSync(path.join(os.tmpdir(), "corvane-web-bench-"));
let text = fs.readFileSync(path.join(source, "examples/manual.txt"), "latin1");
for (let line = 1; text.length < 10000; ++line) text += `Appendix line ${line} of the measured document.\n`;
text = text.slice(0, 9999) + "\n";
fs.writeFileSync(path.join(work, "webdoc.txt"), text, "latin1");
const sizes = {};
for (const target of ["web", "linux", "dos"]) {
    execFileSync(path.join(build, "cvmake"), ["--no-compress", "--no-test-run", "--overwrite", "--indent=0", "webdoc.txt"],
                 {cwd: work, env: {...process.env, CORVANE_TARGET: target}, stdio: ["ignore", "ignore", "ignore"]});
    const name = target === "web" ? "WEBDOC.html" : "WEBDOC.EXE";
    sizes[target] = fs.statSync(path.join(work, name)).size;
    if (target !== "web") fs.renameSync(path.join(work, name), path.join(work, `${target}.bin`));
}
const page = fs.readFileSync(path.join(work, "WEBDOC.html"));
console.log(`document: ${text.length} bytes as stored`);
console.log(`WEBDOC.html: ${sizes.web} bytes, gzip -9: ${zlib.gzipSync(page, {level: 9}).length} bytes`);
console.log(`the Linux viewer: ${sizes.linux} bytes, the DOS viewer: ${sizes.dos} bytes`);

const browser = await puppeteer.launch({executablePath: "/usr/bin/chromium", headless: true, args: ["--no-sandbox"]});
const afterLoad = [], afterStart = [];
for (let load = 0; load < 10; ++load) {
    const tab = await browser.newPage();
    await tab.goto("file://" + path.join(work, "WEBDOC.html"));
    await tab.waitForFunction(() => window.corvane && corvane.firstScreen > 0, {timeout: 10000});
    const [shown, loaded] = await tab.evaluate(
        () => [corvane.firstScreen, performance.getEntriesByType("navigation")[0].loadEventStart]);
    afterLoad.push(shown - loaded);
    afterStart.push(shown);
    await tab.close();
}
await browser.close();
for (const [what, times] of [["its load event", afterLoad], ["the start of its loading", afterStart]]) {
    times.sort((a, b) => a - b);
    console.log(`first screen after ${what}, headless Chromium: median of ten ${((times[4] + times[5]) / 2).toFixed(1)} ms ` +
                `(fastest ${times[0].toFixed(1)}, slowest ${times[9].toFixed(1)})`);
}
fs.rmSync(work, {recursive: true, force: true});
