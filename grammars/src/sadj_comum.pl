% =====================================================================
% PEÇAS COMUNS DO SINTAGMA ADJETIVAL
%
% O que o SADJ usa e que não depende da sua estrutura: a leitura de um
% adjetivo, o segundo termo da comparação e os adjetivos que a língua
% costuma antepor ao nome. A base (sadj.pl) e as variantes do SADJ, que
% trocam só sadj.pl, partilham estas regras.
% =====================================================================

% ---------------------------------------------------------------------
% Segundo termo da comparação, depois de "mais", "menos" ou "tão" e do
% adjetivo, ou de um comparativo (maior, menor, melhor, pior). Depois de
% "tão", só "quanto": "como o pai" é um SP ("tão forte como o pai").
% O segundo termo pode ser um SN sem nome ("tão grande quanto a sua").
% Ele tem a função comparacao: aceita os pronomes do sujeito ("que eu"),
% mas não os SPs que só o nome do sujeito leva (um SP depois dele fica
% com o verbo).
% O mesmo segundo termo serve ao advérbio ("corre mais rápido que eu",
% "canta melhor que eu"), em sadv_comum.pl.
%
%   "ela é mais alta que a irmã"
%       -> sadj,[adv,[mais] adj,[alta] conj,[que] sn,[det,[a] n,[irmã]]]
%   "este livro é melhor do que aquele"
%       -> sadj,[adj,[melhor] conj,[do que] sn,[pro,[aquele]]]
% ---------------------------------------------------------------------

segundo_termo(_, _, []) -->
    [].
segundo_termo(Grau, Adjetivo, [conj(que), SN]) -->
    { comparativo(Grau, Adjetivo) },
    [que],
    sn_um(SN, _, comparacao).
segundo_termo(Grau, Adjetivo, [conj(do, que), SN]) -->
    { comparativo(Grau, Adjetivo) },
    [do, que],
    sn_um(SN, _, comparacao).
segundo_termo([adv(tão)], _, [conj(quanto), SN]) -->
    [quanto],
    sn_um(SN, _, comparacao).

comparativo([adv(Grau)], _) :-
    memberchk(Grau, [mais, menos]).
comparativo([], Nucleo) :-
    Nucleo =.. [_, Forma],
    memberchk(Forma, [maior, maiores, menor, menores, melhor, melhores,
                      pior, piores, mais, menos]).

adjetivo(adj(Forma), Lema, Genero, Numero) -->
    [Forma],
    { distinct(Lema-Genero-Numero,
               palavra(Forma, Lema, adj, t(Genero, Numero, _, _))) }.

adjetivo_anteposto(Lema) :-
    memberchk(Lema, [bom, mau, grande, pequeno, velho, novo, belo, lindo,
                     antigo, melhor, pior, primeiro, segundo, último,
                     próximo, único, pobre, querido, longo, verdadeiro,
                     mesmo, próprio, jovem, enorme, simples, ótimo,
                     péssimo, bonito, famoso, certo, maior, menor, atual,
                     principal, mero, terceiro, grave, breve, futuro,
                     suposto, eventual, recente, raro, imenso, excelente,
                     falso, puro, alto, forte, amplo, vasto, intenso,
                     eterno, sério, pleno, constante, tradicional, tal,
                     diverso]).

% ---------------------------------------------------------------------
% Os adjetivos que seguem o primeiro SADJ depois do nome, até Restantes
% ("a seleção brasileira masculina"): cada um é um SADJ próprio e
% concorda com o nome.
% ---------------------------------------------------------------------

adjetivos_seguintes(_, [], _, _) -->
    [].
adjetivos_seguintes(Restantes, [SADJ|Outros], Genero, Numero) -->
    { Restantes > 0, Menos is Restantes - 1 },
    sadj(SADJ, Genero, Numero),
    adjetivos_seguintes(Menos, Outros, Genero, Numero).
